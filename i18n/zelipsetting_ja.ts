<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddressFindings</name>
    <message>
        <source>The IP address %1 begins with 0, which no device may use.</source>
        <translation>IPアドレス %1 は0で始まっています。どの機器も使えないアドレスです。</translation>
    </message>
    <message>
        <source>The IP address %1 is a loopback address (127.x.x.x), which never reaches a network.</source>
        <translation>IPアドレス %1 はループバックアドレス（127.x.x.x）で、ネットワークには届きません。</translation>
    </message>
    <message>
        <source>The IP address %1 is a multicast address (224 to 239), which names a group, not a device.</source>
        <translation>IPアドレス %1 はマルチキャストアドレス（224～239）で、機器ではなくグループを表します。</translation>
    </message>
    <message>
        <source>The IP address %1 is the broadcast address of every network, not a device&apos;s address.</source>
        <translation>IPアドレス %1 はすべてのネットワークのブロードキャストアドレスで、機器のアドレスではありません。</translation>
    </message>
    <message>
        <source>The IP address %1 is reserved (240 and above); networks do not use it.</source>
        <translation>IPアドレス %1 は予約済み（240以上）で、ネットワークでは使われません。</translation>
    </message>
    <message>
        <source>The IP address %1 is the address of the printer&apos;s network %2 itself, which no device may use.</source>
        <translation>IPアドレス %1 はプリンターのネットワーク %2 そのもののアドレスで、どの機器も使えません。</translation>
    </message>
    <message>
        <source>The IP address %1 is the broadcast address of the printer&apos;s network %2, which no device may use.</source>
        <translation>IPアドレス %1 はプリンターのネットワーク %2 のブロードキャストアドレスで、どの機器も使えません。</translation>
    </message>
    <message>
        <source>The netmask %1 is not a netmask: its bits must be ones followed by zeros, as in 255.255.255.0.</source>
        <translation>ネットマスク %1 はネットマスクではありません。255.255.255.0 のように、ビットは1が続いた後に0が続く必要があります。</translation>
    </message>
    <message>
        <source>The netmask %1 puts every address in the printer&apos;s network; the printer would never use its gateway.</source>
        <translation>ネットマスク %1 ではすべてのアドレスがプリンターのネットワークに入り、プリンターはゲートウェイを使いません。</translation>
    </message>
    <message>
        <source>The netmask %1 leaves no other device in the printer&apos;s network; the printer could reach none.</source>
        <translation>ネットマスク %1 ではプリンターのネットワークに他の機器がなく、プリンターはどの機器にも届きません。</translation>
    </message>
    <message>
        <source>The gateway %1 is the printer&apos;s own IP address; the gateway must be another device in its network.</source>
        <translation>ゲートウェイ %1 はプリンター自身のIPアドレスです。ゲートウェイは同じネットワークの別の機器でなければなりません。</translation>
    </message>
    <message>
        <source>The gateway %1 is not in the printer&apos;s network %2; the printer could not reach it.</source>
        <translation>ゲートウェイ %1 はプリンターのネットワーク %2 にないため、プリンターから届きません。</translation>
    </message>
    <message>
        <source>The gateway %1 is the address of the printer&apos;s network %2 itself, not of a device in it.</source>
        <translation>ゲートウェイ %1 はプリンターのネットワーク %2 そのもののアドレスで、その中の機器のアドレスではありません。</translation>
    </message>
    <message>
        <source>The gateway %1 is the broadcast address of the printer&apos;s network %2, not of a device in it.</source>
        <translation>ゲートウェイ %1 はプリンターのネットワーク %2 のブロードキャストアドレスで、その中の機器のアドレスではありません。</translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>No port is chosen. Choose the printer&apos;s port in the list &quot;Output directly to port&quot;.</source>
        <translation>ポートが選ばれていません。「ポートへ直接出力」の一覧からプリンターのポートを選んでください。</translation>
    </message>
    <message>
        <source>There is no port to choose. Choose &quot;Output to printer driver&quot; and the printer, or Cancel.</source>
        <translation>選べるポートがありません。「ドライバーへ出力」とプリンターを選ぶか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>No printer is chosen. Choose the printer in the list &quot;Output to printer driver&quot;.</source>
        <translation>プリンターが選ばれていません。「ドライバーへ出力」の一覧からプリンターを選んでください。</translation>
    </message>
    <message>
        <source>There is no printer to choose. Choose &quot;Output directly to port&quot; and the printer&apos;s port, or Cancel.</source>
        <translation>選べるプリンターがありません。「ポートへ直接出力」とプリンターのポートを選ぶか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>Keys of this window:
Alt+D: the list of ports; Alt+P: the list of printers.
In a list, Down, Up, Home and End choose; Alt+Down opens it.
Tab, Shift+Tab: the buttons OK and Cancel, and the list.
Enter: OK. Escape: Cancel.</source>
        <translation>このウィンドウのキー:
Alt+D: ポートの一覧、Alt+P: プリンターの一覧。
一覧では、下矢印、上矢印、Home、End で選ぶ。Alt+下矢印で一覧を開く。
Tab、Shift+Tab: 「OK」「キャンセル」のボタンと一覧。
Enter: OK。Esc: キャンセル。</translation>
    </message>
    <message>
        <source>Alt+D: the list of ports. Alt+P: the list of printers. F1 lists all keys.</source>
        <translation>Alt+D キーでポートの一覧、Alt+P キーでプリンターの一覧に移ります。F1 キーですべてのキーの一覧を表示します。</translation>
    </message>
    <message>
        <source>The ports are still being read. Choose again in a moment, or Cancel.</source>
        <translation>ポートを読み込み中です。しばらくしてからもう一度選ぶか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>The printers are still being read. Choose again in a moment, or Cancel.</source>
        <translation>プリンターを読み込み中です。しばらくしてからもう一度選ぶか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>reading the ports...</source>
        <translation>ポートを読み込み中...</translation>
    </message>
    <message>
        <source>reading the printers...</source>
        <translation>プリンターを読み込み中...</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 が追加されました</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 が削除されました</translation>
    </message>
    <message>
        <source>The list changed: %1 added, %2 removed</source>
        <translation>一覧が変わりました: %1 件追加、%2 件削除</translation>
    </message>
</context>
<context>
    <name>CTabIpSetting</name>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>netmask</source>
        <translation>ネットマスク</translation>
    </message>
    <message>
        <source>GW address</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>%1, octet %2</source>
        <translation>%1、第%2オクテット</translation>
    </message>
    <message>
        <source>Please input range(0-255)</source>
        <translation>0～255の範囲で入力してください</translation>
    </message>
    <message>
        <source>0 to 255</source>
        <translation>0～255</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1が空です。</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: an octet is written with the digits 0 to 9 alone.</source>
        <translation>%1は「%2」です。オクテットは半角数字の0～9だけで入力します。</translation>
    </message>
    <message>
        <source>%1 holds %2: an octet has at most 3 digits.</source>
        <translation>%1は%2です。オクテットは3桁までです。</translation>
    </message>
    <message>
        <source>%1 holds %2, which is more than 255.</source>
        <translation>%1は%2で、255を超えています。</translation>
    </message>
    <message>
        <source>Send anyway?</source>
        <translation>このまま送信しますか？</translation>
    </message>
</context>
<context>
    <name>CZelIpSettingDlg</name>
    <message>
        <source>IPSetting</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Version Info ZelIpSetting(&amp;A)...</source>
        <translation>ZelIpSetting について(&amp;A)...</translation>
    </message>
    <message>
        <source>Output directly to port</source>
        <translation>ポートへ直接出力</translation>
    </message>
    <message>
        <source>Output to printer driver</source>
        <translation>プリンタードライバーへ出力</translation>
    </message>
    <message>
        <source>The network information is output to the 7-segment of the Braille printer.
Please check the 7-segment display.</source>
        <translation>点字プリンターの7セグメント表示にネットワーク情報を出力します。
7セグメント表示を確認してください。</translation>
    </message>
    <message>
        <source>Please select output destination.</source>
        <translation>出力先を選択してください。</translation>
    </message>
    <message>
        <source>failled</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>F6 goes into the page and back. Ctrl+Tab selects the next page. F1 lists all keys.</source>
        <translation>F6 キーでページに入り、もう一度押すと戻ります。Ctrl+Tab キーで次のページを選びます。F1 キーですべてのキーの一覧を表示します。</translation>
    </message>
    <message>
        <source>Keys of this window:
Tab, Shift+Tab: the buttons Exit, Setting..., Set and Display.
F6: into the page, and back to the buttons.
Ctrl+Tab or Ctrl+Page Down: the next page; Ctrl+Shift+Tab or Ctrl+Page Up: the previous one.
Alt+U: Use DHCP on the IPSetting page.
In an address field, a full stop or the third digit moves on to the next field.
Arrow keys: the other choice on the Sound page.
In Port settings, Alt+D: the list of ports; Alt+P: the list of printers.
Shift+F10: the menu with the version information.
Escape: close the window.</source>
        <translation>このウィンドウのキー:
Tab、Shift+Tab: 「終了」「変更...」「設定」「表示」のボタン。
F6: ページに入り、もう一度押すとボタンに戻る。
Ctrl+Tab または Ctrl+Page Down: 次のページ。Ctrl+Shift+Tab または Ctrl+Page Up: 前のページ。
Alt+U: 「IP設定」ページの「DHCP使用」。
アドレスの欄では、ピリオドまたは3桁目の数字で次の欄に進む。
矢印キー: 「サウンド」ページのもう一方の選択肢。
「ポートの設定」では、Alt+D: ポートの一覧、Alt+P: プリンターの一覧。
Shift+F10: バージョン情報のあるメニュー。
Esc: ウィンドウを閉じる。</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Press &quot;Setting...&quot; to choose the port or printer to send to.</source>
        <translation>「変更...」を押して、送信先のポートまたはプリンターを選んでください。</translation>
    </message>
    <message>
        <source>Chooses the port or printer that the settings are sent to.</source>
        <translation>設定の送信先のポートまたはプリンターを選びます。</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>IP address :</source>
        <translation>IPアドレス :</translation>
    </message>
    <message>
        <source>netmask :</source>
        <translation>ネットマスク :</translation>
    </message>
    <message>
        <source>GW address :</source>
        <translation>ゲートウェイ :</translation>
    </message>
    <message>
        <source>Setting for ZEL-Series Printer</source>
        <translation>ZELシリーズ プリンターの設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>変更...</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>種類 :</translation>
    </message>
    <message>
        <source>Output :</source>
        <translation>出力先 :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Version Info ZelIpSetting</source>
        <translation>ZelIpSetting について</translation>
    </message>
    <message>
        <source>ZelIpSetting, Version 1.0</source>
        <translation>ZelIpSetting バージョン 1.0</translation>
    </message>
    <message>
        <source>For ZEL-Series braille printers</source>
        <translation>ZELシリーズ点字プリンター用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>ポートの設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Output type :</source>
        <translation>出力方法 :</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>&amp;Use DHCP</source>
        <translation>DHCP使用(&amp;U)</translation>
    </message>
    <message>
        <source>ZelIpSetting</source>
        <translation>ZelIpSetting</translation>
    </message>
    <message>
        <source>Output &amp;directly to port :</source>
        <translation>ポートへ直接出力(&amp;D) :</translation>
    </message>
    <message>
        <source>Output to &amp;printer driver :</source>
        <translation>ドライバーへ出力(&amp;P) :</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Ask your administrator for read and write access to %1 (a udev rule can grant it).</source>
        <translation>%1 への読み書きの権限を管理者に依頼してください (udev ルールで許可できます)。</translation>
    </message>
    <message>
        <source>Add your user to the group %1 (sudo usermod -aG %1 &quot;$USER&quot;), then log in again.</source>
        <translation>ユーザーをグループ %1 に追加し (sudo usermod -aG %1 &quot;$USER&quot;)、ログインし直してください。</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not available (%2), and brltty, the braille display driver, is running: it may have claimed the adapter as a braille display.</source>
        <translation>USB シリアルアダプター %1 を使用できません (%2)。点字ディスプレイのドライバー brltty が動作しており、このアダプターを点字ディスプレイとして使用している可能性があります。</translation>
    </message>
    <message>
        <source>Tell brltty to leave this adapter alone: set braille-driver in /etc/brltty.conf to the driver of your braille display instead of auto, or turn off the line of brltty&apos;s udev rule that names this adapter&apos;s USB vendor and product id; then unplug the adapter and plug it in again.</source>
        <translation>brltty がこのアダプターを使わないようにしてください: /etc/brltty.conf の braille-driver を auto ではなくお使いの点字ディスプレイのドライバーにするか、brltty の udev ルールのうちこのアダプターの USB ベンダー ID と製品 ID を含む行を無効にします。その後、アダプターを抜いて差し直してください。</translation>
    </message>
    <message>
        <source>There is no port &quot;%1&quot; (%2).</source>
        <translation>ポート「%1」はありません (%2)。</translation>
    </message>
    <message>
        <source>No permission to use the port %1 (%2).</source>
        <translation>ポート %1 を使用する権限がありません (%2)。</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program. Close that program and try again.</source>
        <translation>ポート %1 は別のプログラムが使用中です。そのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a port.</source>
        <translation>「%1」はフォルダーで、ポートではありません。</translation>
    </message>
    <message>
        <source>The port %1 does not respond (%2): the device may have been unplugged or hung up. Connect it again, then try again.</source>
        <translation>ポート %1 が応答しません (%2)。装置が抜かれたか、回線が切れた可能性があります。接続し直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot open the port %1 (%2).</source>
        <translation>ポート %1 を開けません (%2)。</translation>
    </message>
    <message>
        <source>The frame did not leave %1 within %2 seconds: the printer may be holding the line (XOFF), switched off or disconnected. Check the printer and its cable, then try again.</source>
        <translation>%2 秒以内に %1 からフレームを送信できませんでした。プリンターが回線を止めている (XOFF)、電源が切れている、または接続されていない可能性があります。プリンターとケーブルを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Writing to %1 failed (%2). Check the printer and its cable, then try again.</source>
        <translation>%1 への書き込みに失敗しました (%2)。プリンターとケーブルを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>There is no printer &quot;%1&quot;.</source>
        <translation>プリンター「%1」はありません。</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs. Let it accept them with &quot;cupsaccept %1&quot;, then try again.</source>
        <translation>プリンター %1 はジョブを受け付けていません。&quot;cupsaccept %1&quot; で受け付けるようにしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot print to %1 (%2).</source>
        <translation>%1 に印刷できません (%2)。</translation>
    </message>
    <message>
        <source>The printer %1 does not take raw data, and the frame must reach the printer unchanged. Send it directly to the printer&apos;s port instead.</source>
        <translation>プリンター %1 は raw データを受け付けませんが、フレームはそのままプリンターに届く必要があります。代わりにプリンターのポートへ直接送信してください。</translation>
    </message>
    <message>
        <source>Printing through CUPS is not available (%1). Install the program again, or send the frame directly to the printer&apos;s port.</source>
        <translation>CUPS による印刷は使えません (%1)。プログラムをインストールし直すか、フレームをプリンターのポートへ直接送信してください。</translation>
    </message>
    <message>
        <source>The print server did not take the frame for %1 (%2). Check the printer with &quot;lpstat -p %1&quot;, then try again.</source>
        <translation>印刷サーバーが %1 宛てのフレームを受け付けませんでした (%2)。&quot;lpstat -p %1&quot; でプリンターを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot read the line settings of %1 (%2). Check that it is a serial port.</source>
        <translation>%1 の回線設定を読み取れません (%2)。シリアルポートであるか確認してください。</translation>
    </message>
    <message>
        <source>The port %1 does not take 9600 baud, 8 data bits, no parity, 1 stop bit with XON/XOFF (%2). Check that it is a serial port that supports these settings.</source>
        <translation>ポート %1 は 9600 ボー、データ 8 ビット、パリティなし、ストップ 1 ビット、XON/XOFF を受け付けません (%2)。これらの設定に対応したシリアルポートか確認してください。</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 をロックできません</translation>
    </message>
    <message>
        <source>cannot get exclusive use of %1</source>
        <translation>%1 を占有できません</translation>
    </message>
    <message>
        <source>cannot read the line settings of %1</source>
        <translation>%1 の回線設定を読み取れません</translation>
    </message>
    <message>
        <source>cannot apply the line settings to %1</source>
        <translation>%1 に回線設定を適用できません</translation>
    </message>
    <message>
        <source>cannot read back the line settings of %1</source>
        <translation>%1 の回線設定を読み戻せません</translation>
    </message>
    <message>
        <source>%1 did not take all of 9600 baud 8N1 raw with XON/XOFF</source>
        <translation>%1 は 9600 ボー 8N1 raw XON/XOFF の一部を受け付けませんでした</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot load the printing module for %1</source>
        <translation>%1 用の印刷モジュールを読み込めません</translation>
    </message>
    <message>
        <source>cannot send to the printer %1</source>
        <translation>プリンター %1 に送信できません</translation>
    </message>
    <message>
        <source>cannot use the printer %1</source>
        <translation>プリンター %1 を使用できません</translation>
    </message>
    <message>
        <source>cannot create a job on %1</source>
        <translation>%1 にジョブを作成できません</translation>
    </message>
    <message>
        <source>cannot start the document on %1</source>
        <translation>%1 で文書を開始できません</translation>
    </message>
    <message>
        <source>cannot send the document to %1</source>
        <translation>%1 に文書を送信できません</translation>
    </message>
    <message>
        <source>the print server refused the document for %1</source>
        <translation>印刷サーバーが %1 宛ての文書を拒否しました</translation>
    </message>
    <message>
        <source>%1 is a disk, not a port.</source>
        <translation>%1 はディスクで、ポートではありません。</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a port: a frame written there is lost unless a program reads it.</source>
        <translation>%1 はパイプ (FIFO) で、ポートではありません。読み取るプログラムがなければ、書き込んだフレームは失われます。</translation>
    </message>
    <message>
        <source>%1 is a socket, not a port.</source>
        <translation>%1 はソケットで、ポートではありません。</translation>
    </message>
    <message>
        <source>%1 makes a new pseudo-terminal that nothing reads, not a port. Use the pseudo-terminal&apos;s own path, such as /dev/pts/3.</source>
        <translation>%1 は誰も読み取らない新しい疑似端末を作るもので、ポートではありません。/dev/pts/3 のような疑似端末そのもののパスを使ってください。</translation>
    </message>
    <message>
        <source>%1 is not a port.</source>
        <translation>%1 はポートではありません。</translation>
    </message>
    <message>
        <source>The device %1 did not take the data in time (within %2 seconds). Check that it is the printer&apos;s port, then try again.</source>
        <translation>装置 %1 が時間内 (%2 秒以内) にデータを受け取りませんでした。プリンターのポートであるか確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server at %1 is not running, so %2 cannot be reached. Check that CUPS is running (sudo systemctl start cups), then try again.</source>
        <translation>%1 の印刷サーバーが動作していないため、%2 に接続できません。CUPS が動作しているか確認してから (sudo systemctl start cups)、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server at %1 did not answer about %3 within %2 seconds. Check that CUPS is running and not overloaded, then try again.</source>
        <translation>%1 の印刷サーバーが %2 秒以内に %3 について応答しませんでした。CUPS が動作していて過負荷でないか確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server at %1 closed the connection before it answered about %2. Check that CUPS is running and see its log (/var/log/cups/error_log), then try again.</source>
        <translation>%1 の印刷サーバーが %2 について応答する前に接続を閉じました。CUPS が動作しているか確認し、ログ (/var/log/cups/error_log) を見てから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>cannot use %1 as a port</source>
        <translation>%1 をポートとして使用できません</translation>
    </message>
    <message>
        <source>The printer %1 is paused: it holds the job until it is resumed (cupsenable %1).</source>
        <translation>プリンター %1 は一時停止中です。再開されるまでジョブを保留します (cupsenable %1)。</translation>
    </message>
    <message>
        <source>%1 is a class without printers: a job sent there would never print. Add a printer to the class (sudo lpadmin -p PRINTER -c %1), or choose one of the printers.</source>
        <translation>%1 はプリンターのないクラスです。ここに送ったジョブは決して印刷されません。クラスにプリンターを追加する (sudo lpadmin -p プリンター名 -c %1) か、ほかのプリンターを選んでください。</translation>
    </message>
    <message>
        <source>The printer %1 is a class whose printers (%2) are all paused or refuse jobs: it holds the job until one of them is resumed and accepts jobs (cupsenable PRINTER, cupsaccept PRINTER).</source>
        <translation>プリンター %1 はクラスで、そのプリンター (%2) はすべて一時停止中か、ジョブを受け付けていません。いずれかが再開されてジョブを受け付けるまで、ジョブを保留します (cupsenable プリンター名、cupsaccept プリンター名)。</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2).</source>
        <translation>%1 を読み取れません (%2)。</translation>
    </message>
    <message>
        <source>the list of ports</source>
        <translation>ポートの一覧</translation>
    </message>
    <message>
        <source>the list of printers</source>
        <translation>プリンターの一覧</translation>
    </message>
    <message>
        <source>%1 is a terminal of this computer (a console, or the terminal this program runs in), not a printer&apos;s port: the frame would reach the screen.</source>
        <translation>%1 はこのコンピューターの端末 (コンソール、またはこのプログラムが動いている端末) で、プリンターのポートではありません。フレームは画面に届いてしまいます。</translation>
    </message>
    <message>
        <source>%1 is a memory device, not a port: no printer is behind it, and a frame written there is lost.</source>
        <translation>%1 はメモリーデバイスで、ポートではありません。その先にプリンターはなく、書き込んだフレームは失われます。</translation>
    </message>
    <message>
        <source>%1 is this program&apos;s own input or output, not a port.</source>
        <translation>%1 はこのプログラム自身の入力または出力で、ポートではありません。</translation>
    </message>
    <message>
        <source>The print server at %1 answered with something that is no print server&apos;s answer, so %2 cannot be reached. Check that %1 is a CUPS server (CUPS_SERVER, or ServerName in client.conf), then try again.</source>
        <translation>%1 のプリントサーバーはプリントサーバーの応答ではないものを返したため、%2 に届きません。%1 が CUPS サーバーであること (CUPS_SERVER、または client.conf の ServerName) を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server at %1 took the job but gave it no job id, so the frame cannot follow it to %2. Check that %1 is a CUPS server, then try again.</source>
        <translation>%1 のプリントサーバーはジョブを受け付けましたがジョブ ID を返さなかったため、フレームを %2 に送れません。%1 が CUPS サーバーであることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server&apos;s address %1 is a file, not a print server&apos;s socket. Set CUPS_SERVER (or ServerName in client.conf) to the print server&apos;s socket or host name, then try again.</source>
        <translation>プリントサーバーのアドレス %1 はファイルで、プリントサーバーのソケットではありません。CUPS_SERVER (または client.conf の ServerName) にプリントサーバーのソケットかホスト名を設定してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server&apos;s address %1 is a folder, not a print server&apos;s socket. Set CUPS_SERVER (or ServerName in client.conf) to the print server&apos;s socket or host name, then try again.</source>
        <translation>プリントサーバーのアドレス %1 はフォルダーで、プリントサーバーのソケットではありません。CUPS_SERVER (または client.conf の ServerName) にプリントサーバーのソケットかホスト名を設定してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server %1 is not known: no host has that name. Check CUPS_SERVER (or ServerName in client.conf) and the network, then try again.</source>
        <translation>プリントサーバー %1 が見つかりません。その名前のホストはありません。CUPS_SERVER (または client.conf の ServerName) とネットワークを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The printer %1 needs a user name and password, and this program does not ask for them. Send the frame directly to the printer&apos;s port, or ask the print server&apos;s administrator to let your user print to %1 without a password.</source>
        <translation>プリンター %1 にはユーザー名とパスワードが必要ですが、このプログラムはそれを尋ねません。フレームをプリンターのポートに直接送るか、プリントサーバーの管理者に、パスワードなしで %1 に印刷できるよう依頼してください。</translation>
    </message>
    <message>
        <source>The print server does not let this user print to %1 (%2). Ask the print server&apos;s administrator to allow it, or send the frame directly to the printer&apos;s port.</source>
        <translation>プリントサーバーはこのユーザーに %1 への印刷を許可していません (%2)。プリントサーバーの管理者に許可を依頼するか、フレームをプリンターのポートに直接送ってください。</translation>
    </message>
    <message>
        <source>The print server at %1 did not confirm within %2 seconds that it took the frame for %3, so the printer may not get it.</source>
        <translation>%1 のプリントサーバーは %3 宛てのフレームを受け取ったことを %2 秒以内に確認しなかったため、プリンターに届かない可能性があります。</translation>
    </message>
    <message>
        <source>The job %1 was cancelled.</source>
        <translation>ジョブ %1 は取り消されました。</translation>
    </message>
    <message>
        <source>The job %1 could not be cancelled: it may still print, or may have printed. See it with &quot;lpstat -W all -o %2&quot;, and cancel it with &quot;cancel %1&quot;.</source>
        <translation>ジョブ %1 は取り消せませんでした。まだ印刷されるか、すでに印刷された可能性があります。&quot;lpstat -W all -o %2&quot; で確認し、&quot;cancel %1&quot; で取り消してください。</translation>
    </message>
    <message>
        <source>Ask your administrator for access to %1.</source>
        <translation>%1 へのアクセス権を管理者に依頼してください。</translation>
    </message>
    <message>
        <source>Printing through the Windows print spooler is not available (%1). Check that the Print Spooler service is running, or send the frame directly to the printer&apos;s port.</source>
        <translation>Windows の印刷スプーラーによる印刷は使えません (%1)。Print Spooler サービスが実行中か確認するか、フレームをプリンターのポートへ直接送信してください。</translation>
    </message>
    <message>
        <source>The print server %1 does not answer, so the printer %2 cannot be reached. Check that the computer is on and can be reached and that its Print Spooler service is running, then try again.</source>
        <translation>印刷サーバー %1 が応答しないため、プリンター %2 に接続できません。そのコンピューターの電源が入っていて接続でき、Print Spooler サービスが実行中か確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs. Open its queue in Windows&apos; printer settings, let it print again, then try again.</source>
        <translation>プリンター %1 はジョブを受け付けていません。Windows のプリンター設定でそのキューを開き、印刷を再開させてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print spooler did not take the frame for %1 (%2). Check the printer and its queue in Windows&apos; printer settings, then try again.</source>
        <translation>印刷スプーラーが %1 宛てのフレームを受け付けませんでした (%2)。Windows のプリンター設定でプリンターとそのキューを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The printer %1 is paused: it holds the job until it is resumed in its queue in Windows&apos; printer settings.</source>
        <translation>プリンター %1 は一時停止中です。Windows のプリンター設定のキューで再開されるまでジョブを保留します。</translation>
    </message>
    <message>
        <source>The print server at %1 is running, but does not make the encrypted connection that your settings require (CUPS_ENCRYPTION, or Encryption in client.conf), so %2 cannot be reached (%3). Set Encryption to IfRequested, or ask the print server&apos;s administrator to turn encryption on, then try again.</source>
        <translation>%1 のプリントサーバーは動作していますが、設定で必要とされている暗号化接続 (CUPS_ENCRYPTION、または client.conf の Encryption) を確立しないため、%2 に接続できません (%3)。Encryption を IfRequested にするか、プリントサーバーの管理者に暗号化を有効にするよう依頼してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server at %1 did not complete in time the encrypted connection that your settings require (CUPS_ENCRYPTION, or Encryption in client.conf), so %2 cannot be reached. Check that %1 is a CUPS server that offers encryption, then try again.</source>
        <translation>%1 のプリントサーバーは、設定で必要とされている暗号化接続 (CUPS_ENCRYPTION、または client.conf の Encryption) を時間内に確立しなかったため、%2 に接続できません。%1 が暗号化に対応した CUPS サーバーであることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The print server gave up the job %1 before the printer got the frame (%2). Check the printer and its connection, then try again.</source>
        <translation>プリンターがフレームを受け取る前に、プリントサーバーがジョブ %1 を中止しました (%2)。プリンターとその接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The job %1 was cancelled on the print server before the printer got the frame (%2). Send the frame again if it is still needed.</source>
        <translation>プリンターがフレームを受け取る前に、ジョブ %1 がプリントサーバー上で取り消されました (%2)。まだ必要な場合は、フレームをもう一度送信してください。</translation>
    </message>
    <message>
        <source>The print server stopped the job %1 before the printer got the frame (%2). Check the printer and its connection, then try again.</source>
        <translation>プリンターがフレームを受け取る前に、プリントサーバーがジョブ %1 を停止しました (%2)。プリンターとその接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>the printer %1 did not take the job</source>
        <translation>プリンター %1 がジョブを受け取りませんでした</translation>
    </message>
    <message>
        <source>The print server holds the job %1 until it is released (hold: %2), and the printer has not got the frame yet.</source>
        <translation>プリントサーバーはジョブ %1 を解放されるまで保留しており (保留: %2)、プリンターはまだフレームを受け取っていません。</translation>
    </message>
    <message>
        <source>The print server holds the job %1 and has not given it to the printer yet.</source>
        <translation>プリントサーバーはジョブ %1 を保持しており、まだプリンターに渡していません。</translation>
    </message>
    <message>
        <source>The print server holds the job %1 and has not given it to the printer yet: %2.</source>
        <translation>プリントサーバーはジョブ %1 を保持しており、まだプリンターに渡していません: %2。</translation>
    </message>
    <message>
        <source>Release it with &quot;lp -i %1 -H resume&quot;, or cancel it with &quot;cancel %1&quot;.</source>
        <translation>「lp -i %1 -H resume」で解放するか、「cancel %1」で取り消してください。</translation>
    </message>
    <message>
        <source>It prints once the printer takes it: see it with &quot;lpstat -W all -o %2&quot;, or keep it from printing with &quot;cancel %1&quot;.</source>
        <translation>プリンターが受け取ると印刷されます。「lpstat -W all -o %2」で確認するか、「cancel %1」で印刷されないようにしてください。</translation>
    </message>
    <message>
        <source>Resume or cancel the job %1 in the queue of %2 in Windows&apos; printer settings.</source>
        <translation>Windows のプリンター設定で %2 のキューを開き、ジョブ %1 を再開するか取り消してください。</translation>
    </message>
    <message>
        <source>It prints once the printer takes it: see or cancel the job %1 in the queue of %2 in Windows&apos; printer settings.</source>
        <translation>プリンターが受け取ると印刷されます。Windows のプリンター設定で %2 のキューを開き、ジョブ %1 を確認または取り消してください。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>SendOutcome</name>
    <message>
        <source>Sent to %1.</source>
        <translation>%1へ送信しました。</translation>
    </message>
</context>
<context>
    <name>SendOutcomeText</name>
    <message>
        <source>Choose one of the ports that &quot;Setting...&quot; lists.</source>
        <translation>「変更...」に表示されるポートから選んでください。</translation>
    </message>
    <message>
        <source>Choose one of the printers that &quot;Setting...&quot; lists.</source>
        <translation>「変更...」に表示されるプリンターから選んでください。</translation>
    </message>
    <message>
        <source>In &quot;Setting...&quot;, choose &quot;Output directly to port :&quot; and the printer&apos;s port.</source>
        <translation>「変更...」で「ポートへ直接出力」とプリンターのポートを選んでください。</translation>
    </message>
</context>
<context>
    <name>SortedComboBox</name>
    <message>
        <source>nothing chosen</source>
        <translation>未選択</translation>
    </message>
</context>
<context>
    <name>TemplateFace</name>
    <message>
        <source>TEMPLATE_FONT_FACES</source>
        <extracomment>The font faces the Windows window is drawn in, best first, separated by commas, as Windows names them: a proportional UI face of the language&apos;s script, then one that Wine finds on Linux. Leave it as it stands for the faces of the window&apos;s templates.</extracomment>
        <translation>MS UI Gothic, IPAPGothic</translation>
    </message>
</context>
<context>
    <name>UiFont</name>
    <message>
        <source>UI_FONT_FAMILIES</source>
        <extracomment>The font families the Linux window is drawn in, best first, separated by commas, as fontconfig names them (fc-list : family): each with the glyphs of the language&apos;s script and Latin letters alike. Leave it as it stands for the default families.</extracomment>
        <translation>IPAPGothic, Noto Sans CJK JP</translation>
    </message>
</context>
</TS>
