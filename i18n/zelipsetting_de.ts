<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddressFindings</name>
    <message>
        <source>The IP address %1 begins with 0, which no device may use.</source>
        <translation>Die IP-Adresse %1 beginnt mit 0; kein Gerät darf sie verwenden.</translation>
    </message>
    <message>
        <source>The IP address %1 is a loopback address (127.x.x.x), which never reaches a network.</source>
        <translation>Die IP-Adresse %1 ist eine Loopback-Adresse (127.x.x.x), die nie ein Netzwerk erreicht.</translation>
    </message>
    <message>
        <source>The IP address %1 is a multicast address (224 to 239), which names a group, not a device.</source>
        <translation>Die IP-Adresse %1 ist eine Multicast-Adresse (224 bis 239); sie benennt eine Gruppe, kein Gerät.</translation>
    </message>
    <message>
        <source>The IP address %1 is the broadcast address of every network, not a device&apos;s address.</source>
        <translation>Die IP-Adresse %1 ist die Broadcast-Adresse aller Netzwerke, nicht die Adresse eines Geräts.</translation>
    </message>
    <message>
        <source>The IP address %1 is reserved (240 and above); networks do not use it.</source>
        <translation>Die IP-Adresse %1 ist reserviert (240 und höher); Netzwerke verwenden sie nicht.</translation>
    </message>
    <message>
        <source>The IP address %1 is the address of the printer&apos;s network %2 itself, which no device may use.</source>
        <translation>Die IP-Adresse %1 ist die Adresse des Druckernetzwerks %2 selbst; kein Gerät darf sie verwenden.</translation>
    </message>
    <message>
        <source>The IP address %1 is the broadcast address of the printer&apos;s network %2, which no device may use.</source>
        <translation>Die IP-Adresse %1 ist die Broadcast-Adresse des Druckernetzwerks %2; kein Gerät darf sie verwenden.</translation>
    </message>
    <message>
        <source>The netmask %1 is not a netmask: its bits must be ones followed by zeros, as in 255.255.255.0.</source>
        <translation>Die Netzmaske %1 ist keine Netzmaske: Ihre Bits müssen Einsen gefolgt von Nullen sein, wie in 255.255.255.0.</translation>
    </message>
    <message>
        <source>The netmask %1 puts every address in the printer&apos;s network; the printer would never use its gateway.</source>
        <translation>Die Netzmaske %1 legt jede Adresse in das Druckernetzwerk; der Drucker würde sein Gateway nie verwenden.</translation>
    </message>
    <message>
        <source>The netmask %1 leaves no other device in the printer&apos;s network; the printer could reach none.</source>
        <translation>Die Netzmaske %1 lässt kein anderes Gerät im Druckernetzwerk; der Drucker könnte keines erreichen.</translation>
    </message>
    <message>
        <source>The gateway %1 is the printer&apos;s own IP address; the gateway must be another device in its network.</source>
        <translation>Das Gateway %1 ist die eigene IP-Adresse des Druckers; das Gateway muss ein anderes Gerät in seinem Netzwerk sein.</translation>
    </message>
    <message>
        <source>The gateway %1 is not in the printer&apos;s network %2; the printer could not reach it.</source>
        <translation>Das Gateway %1 liegt nicht im Druckernetzwerk %2; der Drucker könnte es nicht erreichen.</translation>
    </message>
    <message>
        <source>The gateway %1 is the address of the printer&apos;s network %2 itself, not of a device in it.</source>
        <translation>Das Gateway %1 ist die Adresse des Druckernetzwerks %2 selbst, nicht die eines Geräts darin.</translation>
    </message>
    <message>
        <source>The gateway %1 is the broadcast address of the printer&apos;s network %2, not of a device in it.</source>
        <translation>Das Gateway %1 ist die Broadcast-Adresse des Druckernetzwerks %2, nicht die eines Geräts darin.</translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>No port is chosen. Choose the printer&apos;s port in the list &quot;Output directly to port&quot;.</source>
        <translation>Kein Anschluss ausgewählt. Wählen Sie den Anschluss des Druckers in der Liste „Direkt an Anschluss“.</translation>
    </message>
    <message>
        <source>There is no port to choose. Choose &quot;Output to printer driver&quot; and the printer, or Cancel.</source>
        <translation>Es gibt keinen Anschluss zur Auswahl. Wählen Sie „Über Druckertreiber“ und den Drucker, oder Abbrechen.</translation>
    </message>
    <message>
        <source>No printer is chosen. Choose the printer in the list &quot;Output to printer driver&quot;.</source>
        <translation>Kein Drucker ausgewählt. Wählen Sie den Drucker in der Liste „Über Druckertreiber“.</translation>
    </message>
    <message>
        <source>There is no printer to choose. Choose &quot;Output directly to port&quot; and the printer&apos;s port, or Cancel.</source>
        <translation>Es gibt keinen Drucker zur Auswahl. Wählen Sie „Direkt an Anschluss“ und den Anschluss des Druckers, oder Abbrechen.</translation>
    </message>
    <message>
        <source>Keys of this window:
Alt+D: the list of ports; Alt+P: the list of printers.
In a list, Down, Up, Home and End choose; Alt+Down opens it.
Tab, Shift+Tab: the buttons OK and Cancel, and the list.
Enter: OK. Escape: Cancel.</source>
        <translation>Tasten dieses Fensters:
Alt+D: die Liste der Anschlüsse; Alt+Ü: die Liste der Drucker.
In einer Liste wählen Pfeil nach unten, Pfeil nach oben, Pos1 und Ende; Alt+Pfeil nach unten öffnet sie.
Tab, Umschalt+Tab: die Schaltflächen OK und Abbrechen und die Liste.
Eingabe: OK. Esc: Abbrechen.</translation>
    </message>
    <message>
        <source>Alt+D: the list of ports. Alt+P: the list of printers. F1 lists all keys.</source>
        <translation>Alt+D: die Liste der Anschlüsse. Alt+Ü: die Liste der Drucker. F1 zeigt alle Tasten.</translation>
    </message>
    <message>
        <source>The ports are still being read. Choose again in a moment, or Cancel.</source>
        <translation>Die Anschlüsse werden noch gelesen. Wählen Sie gleich noch einmal, oder Abbrechen.</translation>
    </message>
    <message>
        <source>The printers are still being read. Choose again in a moment, or Cancel.</source>
        <translation>Die Drucker werden noch gelesen. Wählen Sie gleich noch einmal, oder Abbrechen.</translation>
    </message>
    <message>
        <source>reading the ports...</source>
        <translation>Anschlüsse werden gelesen...</translation>
    </message>
    <message>
        <source>reading the printers...</source>
        <translation>Drucker werden gelesen...</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugekommen</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>The list changed: %1 added, %2 removed</source>
        <translation>Die Liste hat sich geändert: %1 hinzugekommen, %2 entfernt</translation>
    </message>
</context>
<context>
    <name>CTabIpSetting</name>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>GW address</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>%1, octet %2</source>
        <translation>%1, Oktett %2</translation>
    </message>
    <message>
        <source>Please input range(0-255)</source>
        <translation>Bitte geben Sie einen Wert von 0 bis 255 ein.</translation>
    </message>
    <message>
        <source>0 to 255</source>
        <translation>0 bis 255</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: an octet is written with the digits 0 to 9 alone.</source>
        <translation>%1 enthält „%2“: Ein Oktett besteht nur aus den Ziffern 0 bis 9.</translation>
    </message>
    <message>
        <source>%1 holds %2: an octet has at most 3 digits.</source>
        <translation>%1 enthält %2: Ein Oktett hat höchstens 3 Ziffern.</translation>
    </message>
    <message>
        <source>%1 holds %2, which is more than 255.</source>
        <translation>%1 enthält %2, das ist mehr als 255.</translation>
    </message>
    <message>
        <source>Send anyway?</source>
        <translation>Trotzdem senden?</translation>
    </message>
</context>
<context>
    <name>CZelIpSettingDlg</name>
    <message>
        <source>IPSetting</source>
        <translation>IP-Einstellungen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Version Info ZelIpSetting(&amp;A)...</source>
        <translation>&amp;Info über ZelIpSetting...</translation>
    </message>
    <message>
        <source>Output directly to port</source>
        <translation>Direkt an Anschluss</translation>
    </message>
    <message>
        <source>Output to printer driver</source>
        <translation>Über Druckertreiber</translation>
    </message>
    <message>
        <source>The network information is output to the 7-segment of the Braille printer.
Please check the 7-segment display.</source>
        <translation>Die Netzwerkdaten werden auf der 7-Segment-Anzeige des Brailledruckers ausgegeben.
Bitte prüfen Sie die 7-Segment-Anzeige.</translation>
    </message>
    <message>
        <source>Please select output destination.</source>
        <translation>Bitte wählen Sie ein Ausgabeziel.</translation>
    </message>
    <message>
        <source>failled</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>F6 goes into the page and back. Ctrl+Tab selects the next page. F1 lists all keys.</source>
        <translation>F6 führt in die Seite und zurück. Strg+Tab wählt die nächste Seite. F1 zeigt alle Tasten.</translation>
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
        <translation>Tasten dieses Fensters:
Tab, Umschalt+Tab: die Schaltflächen Beenden, Ändern..., Übernehmen und Anzeigen.
F6: in die Seite und zurück zu den Schaltflächen.
Strg+Tab oder Strg+Bild ab: die nächste Seite; Strg+Umschalt+Tab oder Strg+Bild auf: die vorige.
Alt+D: DHCP nutzen, auf der Seite IP-Einstellungen.
In einem Adressfeld führen ein Punkt oder die dritte Ziffer ins nächste Feld.
Pfeiltasten: die andere Wahl auf der Seite Ton.
In den Anschlusseinstellungen Alt+D: die Liste der Anschlüsse; Alt+Ü: die Liste der Drucker.
Umschalt+F10: das Menü mit der Versionsinformation.
Esc: das Fenster schließen.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Press &quot;Setting...&quot; to choose the port or printer to send to.</source>
        <translation>Drücken Sie „Ändern...“, um den Anschluss oder Drucker zu wählen, an den gesendet wird.</translation>
    </message>
    <message>
        <source>Chooses the port or printer that the settings are sent to.</source>
        <translation>Wählt den Anschluss oder Drucker, an den die Einstellungen gesendet werden.</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>IP address :</source>
        <translation>IP-Adresse :</translation>
    </message>
    <message>
        <source>netmask :</source>
        <translation>Netzmaske :</translation>
    </message>
    <message>
        <source>GW address :</source>
        <translation>Gateway :</translation>
    </message>
    <message>
        <source>Setting for ZEL-Series Printer</source>
        <translation>Einstellungen für Drucker der ZEL-Serie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Art :</translation>
    </message>
    <message>
        <source>Output :</source>
        <translation>Ziel :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Version Info ZelIpSetting</source>
        <translation>Info über ZelIpSetting</translation>
    </message>
    <message>
        <source>ZelIpSetting, Version 1.0</source>
        <translation>ZelIpSetting, Version 1.0</translation>
    </message>
    <message>
        <source>For ZEL-Series braille printers</source>
        <translation>Für ZEL-Brailledrucker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Anschlusseinstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Output type :</source>
        <translation>Ausgabeart :</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Use DHCP</source>
        <translation>&amp;DHCP nutzen</translation>
    </message>
    <message>
        <source>ZelIpSetting</source>
        <translation>ZelIpSetting</translation>
    </message>
    <message>
        <source>Output &amp;directly to port :</source>
        <translation>&amp;Direkt an Anschluss :</translation>
    </message>
    <message>
        <source>Output to &amp;printer driver :</source>
        <translation>&amp;Über Druckertreiber :</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Ask your administrator for read and write access to %1 (a udev rule can grant it).</source>
        <translation>Bitten Sie Ihren Administrator um Lese- und Schreibrechte für %1 (eine udev-Regel kann sie erteilen).</translation>
    </message>
    <message>
        <source>Add your user to the group %1 (sudo usermod -aG %1 &quot;$USER&quot;), then log in again.</source>
        <translation>Fügen Sie Ihren Benutzer der Gruppe %1 hinzu (sudo usermod -aG %1 &quot;$USER&quot;) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not available (%2), and brltty, the braille display driver, is running: it may have claimed the adapter as a braille display.</source>
        <translation>Der USB-Seriell-Adapter %1 ist nicht verfügbar (%2), und brltty, der Treiber für Braillezeilen, läuft: Er hat den Adapter womöglich als Braillezeile belegt.</translation>
    </message>
    <message>
        <source>Tell brltty to leave this adapter alone: set braille-driver in /etc/brltty.conf to the driver of your braille display instead of auto, or turn off the line of brltty&apos;s udev rule that names this adapter&apos;s USB vendor and product id; then unplug the adapter and plug it in again.</source>
        <translation>Lassen Sie brltty diesen Adapter nicht mehr belegen: Setzen Sie braille-driver in /etc/brltty.conf statt auf auto auf den Treiber Ihrer Braillezeile, oder schalten Sie die Zeile der udev-Regel von brltty ab, die die USB-Hersteller- und Produkt-ID dieses Adapters nennt; ziehen Sie dann den Adapter ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>There is no port &quot;%1&quot; (%2).</source>
        <translation>Es gibt keinen Anschluss &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>No permission to use the port %1 (%2).</source>
        <translation>Keine Berechtigung für den Anschluss %1 (%2).</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program. Close that program and try again.</source>
        <translation>Der Anschluss %1 wird von einem anderen Programm verwendet. Beenden Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a port.</source>
        <translation>&quot;%1&quot; ist ein Ordner, kein Anschluss.</translation>
    </message>
    <message>
        <source>The port %1 does not respond (%2): the device may have been unplugged or hung up. Connect it again, then try again.</source>
        <translation>Der Anschluss %1 antwortet nicht (%2): Das Gerät wurde womöglich abgezogen oder hat aufgelegt. Schließen Sie es wieder an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot open the port %1 (%2).</source>
        <translation>Der Anschluss %1 lässt sich nicht öffnen (%2).</translation>
    </message>
    <message>
        <source>The frame did not leave %1 within %2 seconds: the printer may be holding the line (XOFF), switched off or disconnected. Check the printer and its cable, then try again.</source>
        <translation>Der Rahmen hat %1 nicht binnen %2 Sekunden verlassen: Der Drucker hält womöglich die Leitung an (XOFF), ist ausgeschaltet oder nicht verbunden. Prüfen Sie den Drucker und sein Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Writing to %1 failed (%2). Check the printer and its cable, then try again.</source>
        <translation>Das Schreiben auf %1 ist fehlgeschlagen (%2). Prüfen Sie den Drucker und sein Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no printer &quot;%1&quot;.</source>
        <translation>Es gibt keinen Drucker &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs. Let it accept them with &quot;cupsaccept %1&quot;, then try again.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an. Lassen Sie ihn mit &quot;cupsaccept %1&quot; Aufträge annehmen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot print to %1 (%2).</source>
        <translation>Drucken auf %1 nicht möglich (%2).</translation>
    </message>
    <message>
        <source>The printer %1 does not take raw data, and the frame must reach the printer unchanged. Send it directly to the printer&apos;s port instead.</source>
        <translation>Der Drucker %1 nimmt keine Rohdaten an, der Rahmen muss den Drucker aber unverändert erreichen. Senden Sie ihn stattdessen direkt an den Anschluss des Druckers.</translation>
    </message>
    <message>
        <source>Printing through CUPS is not available (%1). Install the program again, or send the frame directly to the printer&apos;s port.</source>
        <translation>Drucken über CUPS ist nicht verfügbar (%1). Installieren Sie das Programm neu, oder senden Sie den Rahmen direkt an den Anschluss des Druckers.</translation>
    </message>
    <message>
        <source>The print server did not take the frame for %1 (%2). Check the printer with &quot;lpstat -p %1&quot;, then try again.</source>
        <translation>Der Druckserver hat den Rahmen für %1 nicht angenommen (%2). Prüfen Sie den Drucker mit &quot;lpstat -p %1&quot; und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot read the line settings of %1 (%2). Check that it is a serial port.</source>
        <translation>Die Leitungseinstellungen von %1 lassen sich nicht lesen (%2). Prüfen Sie, ob es ein serieller Anschluss ist.</translation>
    </message>
    <message>
        <source>The port %1 does not take 9600 baud, 8 data bits, no parity, 1 stop bit with XON/XOFF (%2). Check that it is a serial port that supports these settings.</source>
        <translation>Der Anschluss %1 übernimmt 9600 Baud, 8 Datenbits, keine Parität, 1 Stoppbit mit XON/XOFF nicht (%2). Prüfen Sie, ob es ein serieller Anschluss ist, der diese Einstellungen unterstützt.</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 lässt sich nicht sperren</translation>
    </message>
    <message>
        <source>cannot get exclusive use of %1</source>
        <translation>%1 lässt sich nicht exklusiv nutzen</translation>
    </message>
    <message>
        <source>cannot read the line settings of %1</source>
        <translation>die Leitungseinstellungen von %1 lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot apply the line settings to %1</source>
        <translation>die Leitungseinstellungen lassen sich nicht auf %1 anwenden</translation>
    </message>
    <message>
        <source>cannot read back the line settings of %1</source>
        <translation>die Leitungseinstellungen von %1 lassen sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>%1 did not take all of 9600 baud 8N1 raw with XON/XOFF</source>
        <translation>%1 hat 9600 Baud 8N1 roh mit XON/XOFF nicht vollständig übernommen</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <translation>auf %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>cannot load the printing module for %1</source>
        <translation>das Druckmodul für %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <source>cannot send to the printer %1</source>
        <translation>an den Drucker %1 lässt sich nichts senden</translation>
    </message>
    <message>
        <source>cannot use the printer %1</source>
        <translation>der Drucker %1 lässt sich nicht verwenden</translation>
    </message>
    <message>
        <source>cannot create a job on %1</source>
        <translation>auf %1 lässt sich kein Auftrag anlegen</translation>
    </message>
    <message>
        <source>cannot start the document on %1</source>
        <translation>auf %1 lässt sich das Dokument nicht beginnen</translation>
    </message>
    <message>
        <source>cannot send the document to %1</source>
        <translation>das Dokument lässt sich nicht an %1 senden</translation>
    </message>
    <message>
        <source>the print server refused the document for %1</source>
        <translation>der Druckserver hat das Dokument für %1 abgelehnt</translation>
    </message>
    <message>
        <source>%1 is a disk, not a port.</source>
        <translation>%1 ist ein Datenträger, kein Anschluss.</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a port: a frame written there is lost unless a program reads it.</source>
        <translation>%1 ist eine Pipe (FIFO), kein Anschluss: Ein dort geschriebener Rahmen geht verloren, wenn kein Programm ihn liest.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a port.</source>
        <translation>%1 ist ein Socket, kein Anschluss.</translation>
    </message>
    <message>
        <source>%1 makes a new pseudo-terminal that nothing reads, not a port. Use the pseudo-terminal&apos;s own path, such as /dev/pts/3.</source>
        <translation>%1 legt ein neues Pseudo-Terminal an, das niemand liest, und ist kein Anschluss. Verwenden Sie den Pfad des Pseudo-Terminals selbst, etwa /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 is not a port.</source>
        <translation>%1 ist kein Anschluss.</translation>
    </message>
    <message>
        <source>The device %1 did not take the data in time (within %2 seconds). Check that it is the printer&apos;s port, then try again.</source>
        <translation>Das Gerät %1 hat die Daten nicht rechtzeitig angenommen (binnen %2 Sekunden). Prüfen Sie, ob es der Anschluss des Druckers ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The print server at %1 is not running, so %2 cannot be reached. Check that CUPS is running (sudo systemctl start cups), then try again.</source>
        <translation>Der Druckserver unter %1 läuft nicht, daher ist %2 nicht erreichbar. Prüfen Sie, ob CUPS läuft (sudo systemctl start cups), und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The print server at %1 did not answer about %3 within %2 seconds. Check that CUPS is running and not overloaded, then try again.</source>
        <translation>Der Druckserver unter %1 hat binnen %2 Sekunden nicht zu %3 geantwortet. Prüfen Sie, ob CUPS läuft und nicht überlastet ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The print server at %1 closed the connection before it answered about %2. Check that CUPS is running and see its log (/var/log/cups/error_log), then try again.</source>
        <translation>Der Druckserver unter %1 hat die Verbindung getrennt, bevor er zu %2 geantwortet hat. Prüfen Sie, ob CUPS läuft, lesen Sie sein Protokoll (/var/log/cups/error_log) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cannot use %1 as a port</source>
        <translation>%1 lässt sich nicht als Anschluss verwenden</translation>
    </message>
    <message>
        <source>The printer %1 is paused: it holds the job until it is resumed (cupsenable %1).</source>
        <translation>Der Drucker %1 ist angehalten: Er hält den Auftrag zurück, bis er fortgesetzt wird (cupsenable %1).</translation>
    </message>
    <message>
        <source>%1 is a class without printers: a job sent there would never print. Add a printer to the class (sudo lpadmin -p PRINTER -c %1), or choose one of the printers.</source>
        <translation>%1 ist eine Klasse ohne Drucker: Ein dorthin gesendeter Auftrag würde nie gedruckt. Fügen Sie der Klasse einen Drucker hinzu (sudo lpadmin -p DRUCKER -c %1), oder wählen Sie einen der Drucker.</translation>
    </message>
    <message>
        <source>The printer %1 is a class whose printers (%2) are all paused or refuse jobs: it holds the job until one of them is resumed and accepts jobs (cupsenable PRINTER, cupsaccept PRINTER).</source>
        <translation>Der Drucker %1 ist eine Klasse, deren Drucker (%2) alle angehalten sind oder keine Aufträge annehmen: Sie hält den Auftrag zurück, bis einer von ihnen fortgesetzt wird und Aufträge annimmt (cupsenable DRUCKER, cupsaccept DRUCKER).</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2).</source>
        <translation>Nicht lesbar: %1 (%2).</translation>
    </message>
    <message>
        <source>the list of ports</source>
        <translation>die Liste der Anschlüsse</translation>
    </message>
    <message>
        <source>the list of printers</source>
        <translation>die Liste der Drucker</translation>
    </message>
    <message>
        <source>%1 is a terminal of this computer (a console, or the terminal this program runs in), not a printer&apos;s port: the frame would reach the screen.</source>
        <translation>%1 ist ein Terminal dieses Computers (eine Konsole oder das Terminal, in dem dieses Programm läuft), kein Anschluss eines Druckers: Der Rahmen würde auf dem Bildschirm landen.</translation>
    </message>
    <message>
        <source>%1 is a memory device, not a port: no printer is behind it, and a frame written there is lost.</source>
        <translation>%1 ist ein Speichergerät, kein Anschluss: Dahinter ist kein Drucker, und ein dorthin geschriebener Rahmen geht verloren.</translation>
    </message>
    <message>
        <source>%1 is this program&apos;s own input or output, not a port.</source>
        <translation>%1 ist die eigene Ein- oder Ausgabe dieses Programms, kein Anschluss.</translation>
    </message>
    <message>
        <source>The print server at %1 answered with something that is no print server&apos;s answer, so %2 cannot be reached. Check that %1 is a CUPS server (CUPS_SERVER, or ServerName in client.conf), then try again.</source>
        <translation>Der Druckserver unter %1 hat etwas geantwortet, das keine Antwort eines Druckservers ist, daher ist %2 nicht erreichbar. Prüfen Sie, ob %1 ein CUPS-Server ist (CUPS_SERVER oder ServerName in client.conf), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The print server at %1 took the job but gave it no job id, so the frame cannot follow it to %2. Check that %1 is a CUPS server, then try again.</source>
        <translation>Der Druckserver unter %1 hat den Auftrag angenommen, ihm aber keine Auftragsnummer gegeben, daher kann der Rahmen ihm nicht zu %2 folgen. Prüfen Sie, ob %1 ein CUPS-Server ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The print server&apos;s address %1 is a file, not a print server&apos;s socket. Set CUPS_SERVER (or ServerName in client.conf) to the print server&apos;s socket or host name, then try again.</source>
        <translation>Die Adresse des Druckservers, %1, ist eine Datei, kein Socket eines Druckservers. Setzen Sie CUPS_SERVER (oder ServerName in client.conf) auf den Socket oder Hostnamen des Druckservers, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The print server&apos;s address %1 is a folder, not a print server&apos;s socket. Set CUPS_SERVER (or ServerName in client.conf) to the print server&apos;s socket or host name, then try again.</source>
        <translation>Die Adresse des Druckservers, %1, ist ein Ordner, kein Socket eines Druckservers. Setzen Sie CUPS_SERVER (oder ServerName in client.conf) auf den Socket oder Hostnamen des Druckservers, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The print server %1 is not known: no host has that name. Check CUPS_SERVER (or ServerName in client.conf) and the network, then try again.</source>
        <translation>Der Druckserver %1 ist unbekannt: Kein Rechner hat diesen Namen. Prüfen Sie CUPS_SERVER (oder ServerName in client.conf) und das Netzwerk, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The printer %1 needs a user name and password, and this program does not ask for them. Send the frame directly to the printer&apos;s port, or ask the print server&apos;s administrator to let your user print to %1 without a password.</source>
        <translation>Der Drucker %1 verlangt einen Benutzernamen und ein Passwort, und dieses Programm fragt nicht danach. Senden Sie den Rahmen direkt an den Anschluss des Druckers, oder bitten Sie den Administrator des Druckservers, Ihrem Benutzer das Drucken auf %1 ohne Passwort zu erlauben.</translation>
    </message>
    <message>
        <source>The print server does not let this user print to %1 (%2). Ask the print server&apos;s administrator to allow it, or send the frame directly to the printer&apos;s port.</source>
        <translation>Der Druckserver erlaubt diesem Benutzer nicht, auf %1 zu drucken (%2). Bitten Sie den Administrator des Druckservers, es zu erlauben, oder senden Sie den Rahmen direkt an den Anschluss des Druckers.</translation>
    </message>
    <message>
        <source>The print server at %1 did not confirm within %2 seconds that it took the frame for %3, so the printer may not get it.</source>
        <translation>Der Druckserver unter %1 hat nicht innerhalb von %2 Sekunden bestätigt, dass er den Rahmen für %3 angenommen hat, daher erhält der Drucker ihn womöglich nicht.</translation>
    </message>
    <message>
        <source>The job %1 was cancelled.</source>
        <translation>Der Auftrag %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The job %1 could not be cancelled: it may still print, or may have printed. See it with &quot;lpstat -W all -o %2&quot;, and cancel it with &quot;cancel %1&quot;.</source>
        <translation>Der Auftrag %1 konnte nicht abgebrochen werden: Er wird womöglich noch gedruckt oder wurde schon gedruckt. Sehen Sie ihn mit &quot;lpstat -W all -o %2&quot; an, und brechen Sie ihn mit &quot;cancel %1&quot; ab.</translation>
    </message>
    <message>
        <source>Ask your administrator for access to %1.</source>
        <translation>Bitten Sie Ihren Administrator um Zugriff auf %1.</translation>
    </message>
    <message>
        <source>Printing through the Windows print spooler is not available (%1). Check that the Print Spooler service is running, or send the frame directly to the printer&apos;s port.</source>
        <translation>Drucken über die Windows-Druckwarteschlange ist nicht verfügbar (%1). Prüfen Sie, ob der Dienst „Druckwarteschlange“ läuft, oder senden Sie den Rahmen direkt an den Anschluss des Druckers.</translation>
    </message>
    <message>
        <source>The print server %1 does not answer, so the printer %2 cannot be reached. Check that the computer is on and can be reached and that its Print Spooler service is running, then try again.</source>
        <translation>Der Druckserver %1 antwortet nicht, daher ist der Drucker %2 nicht erreichbar. Prüfen Sie, ob der Computer eingeschaltet und erreichbar ist und sein Dienst „Druckwarteschlange“ läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs. Open its queue in Windows&apos; printer settings, let it print again, then try again.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an. Öffnen Sie seine Warteschlange in den Druckereinstellungen von Windows, lassen Sie ihn wieder drucken und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The print spooler did not take the frame for %1 (%2). Check the printer and its queue in Windows&apos; printer settings, then try again.</source>
        <translation>Die Druckwarteschlange hat den Rahmen für %1 nicht angenommen (%2). Prüfen Sie den Drucker und seine Warteschlange in den Druckereinstellungen von Windows und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: it holds the job until it is resumed in its queue in Windows&apos; printer settings.</source>
        <translation>Der Drucker %1 ist angehalten: Er hält den Auftrag zurück, bis er in seiner Warteschlange in den Druckereinstellungen von Windows fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The print server at %1 is running, but does not make the encrypted connection that your settings require (CUPS_ENCRYPTION, or Encryption in client.conf), so %2 cannot be reached (%3). Set Encryption to IfRequested, or ask the print server&apos;s administrator to turn encryption on, then try again.</source>
        <translation>Der Druckserver unter %1 läuft, baut aber die verschlüsselte Verbindung, die Ihre Einstellungen verlangen (CUPS_ENCRYPTION oder Encryption in client.conf), nicht auf, daher ist %2 nicht erreichbar (%3). Setzen Sie Encryption auf IfRequested oder bitten Sie den Administrator des Druckservers, die Verschlüsselung einzuschalten, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The print server at %1 did not complete in time the encrypted connection that your settings require (CUPS_ENCRYPTION, or Encryption in client.conf), so %2 cannot be reached. Check that %1 is a CUPS server that offers encryption, then try again.</source>
        <translation>Der Druckserver unter %1 hat die verschlüsselte Verbindung, die Ihre Einstellungen verlangen (CUPS_ENCRYPTION oder Encryption in client.conf), nicht rechtzeitig aufgebaut, daher ist %2 nicht erreichbar. Prüfen Sie, ob %1 ein CUPS-Server mit Verschlüsselung ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The print server gave up the job %1 before the printer got the frame (%2). Check the printer and its connection, then try again.</source>
        <translation>Der Druckserver hat den Auftrag %1 abgebrochen, bevor der Drucker den Rahmen erhielt (%2). Prüfen Sie den Drucker und seine Verbindung, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The job %1 was cancelled on the print server before the printer got the frame (%2). Send the frame again if it is still needed.</source>
        <translation>Der Auftrag %1 wurde auf dem Druckserver abgebrochen, bevor der Drucker den Rahmen erhielt (%2). Senden Sie den Rahmen erneut, wenn er noch gebraucht wird.</translation>
    </message>
    <message>
        <source>The print server stopped the job %1 before the printer got the frame (%2). Check the printer and its connection, then try again.</source>
        <translation>Der Druckserver hat den Auftrag %1 angehalten, bevor der Drucker den Rahmen erhielt (%2). Prüfen Sie den Drucker und seine Verbindung, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>the printer %1 did not take the job</source>
        <translation>der Drucker %1 hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <source>The print server holds the job %1 until it is released (hold: %2), and the printer has not got the frame yet.</source>
        <translation>Der Druckserver hält den Auftrag %1 zurück, bis er freigegeben wird (Zurückhalten: %2), und der Drucker hat den Rahmen noch nicht erhalten.</translation>
    </message>
    <message>
        <source>The print server holds the job %1 and has not given it to the printer yet.</source>
        <translation>Der Druckserver hält den Auftrag %1 und hat ihn dem Drucker noch nicht übergeben.</translation>
    </message>
    <message>
        <source>The print server holds the job %1 and has not given it to the printer yet: %2.</source>
        <translation>Der Druckserver hält den Auftrag %1 und hat ihn dem Drucker noch nicht übergeben: %2.</translation>
    </message>
    <message>
        <source>Release it with &quot;lp -i %1 -H resume&quot;, or cancel it with &quot;cancel %1&quot;.</source>
        <translation>Geben Sie ihn mit „lp -i %1 -H resume“ frei oder brechen Sie ihn mit „cancel %1“ ab.</translation>
    </message>
    <message>
        <source>It prints once the printer takes it: see it with &quot;lpstat -W all -o %2&quot;, or keep it from printing with &quot;cancel %1&quot;.</source>
        <translation>Er wird gedruckt, sobald der Drucker ihn annimmt: Sie sehen ihn mit „lpstat -W all -o %2“ und verhindern den Druck mit „cancel %1“.</translation>
    </message>
    <message>
        <source>Resume or cancel the job %1 in the queue of %2 in Windows&apos; printer settings.</source>
        <translation>Setzen Sie den Auftrag %1 in der Warteschlange von %2 in den Druckereinstellungen von Windows fort oder brechen Sie ihn dort ab.</translation>
    </message>
    <message>
        <source>It prints once the printer takes it: see or cancel the job %1 in the queue of %2 in Windows&apos; printer settings.</source>
        <translation>Er wird gedruckt, sobald der Drucker ihn annimmt: Sie sehen oder brechen den Auftrag %1 in der Warteschlange von %2 in den Druckereinstellungen von Windows ab.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>SendOutcome</name>
    <message>
        <source>Sent to %1.</source>
        <translation>An %1 gesendet.</translation>
    </message>
</context>
<context>
    <name>SendOutcomeText</name>
    <message>
        <source>Choose one of the ports that &quot;Setting...&quot; lists.</source>
        <translation>Wählen Sie einen der Anschlüsse, die „Ändern...“ anbietet.</translation>
    </message>
    <message>
        <source>Choose one of the printers that &quot;Setting...&quot; lists.</source>
        <translation>Wählen Sie einen der Drucker, die „Ändern...“ anbietet.</translation>
    </message>
    <message>
        <source>In &quot;Setting...&quot;, choose &quot;Output directly to port :&quot; and the printer&apos;s port.</source>
        <translation>Wählen Sie unter „Ändern...“ die Option „Direkt an Anschluss“ und den Anschluss des Druckers.</translation>
    </message>
</context>
<context>
    <name>SortedComboBox</name>
    <message>
        <source>nothing chosen</source>
        <translation>nichts gewählt</translation>
    </message>
</context>
<context>
    <name>TemplateFace</name>
    <message>
        <source>TEMPLATE_FONT_FACES</source>
        <extracomment>The font faces the Windows window is drawn in, best first, separated by commas, as Windows names them: a proportional UI face of the language&apos;s script, then one that Wine finds on Linux. Leave it as it stands for the faces of the window&apos;s templates.</extracomment>
        <translation>TEMPLATE_FONT_FACES</translation>
    </message>
</context>
<context>
    <name>UiFont</name>
    <message>
        <source>UI_FONT_FAMILIES</source>
        <extracomment>The font families the Linux window is drawn in, best first, separated by commas, as fontconfig names them (fc-list : family): each with the glyphs of the language&apos;s script and Latin letters alike. Leave it as it stands for the default families.</extracomment>
        <translation>UI_FONT_FAMILIES</translation>
    </message>
</context>
</TS>
