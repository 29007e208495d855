; The Windows installer: the window and zelctl.exe under Program Files, a
; Start menu entry, an uninstaller in Add/Remove Programs. makensis builds
; it on Linux (installer/CMakeLists.txt gives VERSION, PROGRAMS_DIR, ICON
; and OUTFILE).
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZelIpSetting"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\ZelIpSetting.lnk"

Name "ZelIpSetting"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\ZelIpSetting"
; Installing again goes where the installed copy is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "ZelIpSetting"
VIAddVersionKey /LANG=0 "CompanyName" "Velmaro"
VIAddVersionKey /LANG=0 "FileDescription" "ZelIpSetting Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Velmaro. All rights reserved."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's language where the window does.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "German"

; The one list of the programs, for installing and for removing.
!macro ForEachProgram Action
    !insertmacro ${Action} "ZelIpSetting.exe"
    !insertmacro ${Action} "zelctl.exe"
!macroend
!macro InstallProgram Program
    File "${PROGRAMS_DIR}/${Program}"
!macroend
!macro RemoveProgram Program
    Delete "$INSTDIR\${Program}"
!macroend

; The exit codes of a folder refused (NSIS's own: 1 cancelled, 2 aborted).
!define EXIT_NO_SUCH_DRIVE 3
!define EXIT_SYSTEM_FOLDER 4

LangString NoSuchDrive ${LANG_ENGLISH} "The drive of $INSTDIR does not exist. Choose a folder on a drive of this computer."
LangString NoSuchDrive ${LANG_JAPANESE} "$INSTDIR のドライブがありません。このコンピューターのドライブにあるフォルダーを選んでください。"
LangString NoSuchDrive ${LANG_GERMAN} "Das Laufwerk von $INSTDIR gibt es nicht. Wählen Sie einen Ordner auf einem Laufwerk dieses Computers."
LangString SystemFolder ${LANG_ENGLISH} "$INSTDIR is a folder of Windows. Choose a folder of its own, such as $PROGRAMFILES64\ZelIpSetting."
LangString SystemFolder ${LANG_JAPANESE} "$INSTDIR は Windows のフォルダーです。$PROGRAMFILES64\ZelIpSetting など、専用のフォルダーを選んでください。"
LangString SystemFolder ${LANG_GERMAN} "$INSTDIR ist ein Ordner von Windows. Wählen Sie einen eigenen Ordner, etwa $PROGRAMFILES64\ZelIpSetting."

Var previous ; the folder of the copy installed before, if any

; $0: 0 when $INSTDIR can take the programs, else the exit code that says
; why not. A folder on a drive that is not there would land elsewhere; one
; of Windows (its own folder or below, a drive's root, Program Files
; itself) is no place for a program's files, and the uninstaller would
; clean up there.
Function CheckFolder
    StrCpy $0 ${EXIT_SYSTEM_FOLDER}
    StrLen $1 "$INSTDIR"
    IntCmp $1 3 done done
    ; As Windows reads it ("C:\Windows\..\Windows" is C:\Windows): NSIS's
    ; own GetFullPathName gives nothing for a folder not made yet.
    System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .r1, i 0)'
    StrCpy $2 $1 3
    System::Call 'kernel32::GetDriveTypeW(w r2) i .r3'
    ; DRIVE_UNKNOWN and DRIVE_NO_ROOT_DIR: no such drive.
    IntCmp $3 1 0 0 drive
    StrCpy $0 ${EXIT_NO_SUCH_DRIVE}
    Goto done
drive:
    StrCmp $1 "$PROGRAMFILES64" done
    StrCmp $1 "$PROGRAMFILES32" done
    StrLen $4 "$WINDIR"
    StrCpy $5 $1 $4
    StrCpy $6 $1 1 $4
    StrCmp $5 "$WINDIR" 0 fits
    StrCmp $6 "" done
    StrCmp $6 "\" done
fits:
    StrCpy $0 0
done:
FunctionEnd

; $INSTDIR as /D= gave it, read from the process's own command line: NSIS
; puts its default in place of a folder it finds no good (a drive that is
; not there, a drive's root) and keeps /D= from $CMDLINE.
Function TakeGivenFolder
    System::Call 'kernel32::GetCommandLineW() w .r0'
    StrLen $1 $0
    IntOp $2 $1 - 4
loop:
    IntCmp $2 0 done done
    StrCpy $3 $0 4 $2
    StrCmpS $3 " /D=" found
    IntOp $2 $2 - 1
    Goto loop
found:
    IntOp $2 $2 + 4
    StrCpy $INSTDIR $0 "" $2
done:
FunctionEnd

; For every user: the Start menu of all users, the machine's registry. A
; folder given with /D is refused here, before anything is written.
Function .onInit
    SetShellVarContext all
    ReadRegStr $previous HKLM "${UNINSTALL_KEY}" "InstallLocation"
    Call TakeGivenFolder
    Call CheckFolder
    StrCmp $0 0 accepted
    StrCmp $0 ${EXIT_NO_SUCH_DRIVE} 0 systemFolder
    MessageBox MB_OK|MB_ICONSTOP "$(NoSuchDrive)" /SD IDOK
    Goto refused
systemFolder:
    MessageBox MB_OK|MB_ICONSTOP "$(SystemFolder)" /SD IDOK
refused:
    SetErrorLevel $0
    Quit
accepted:
FunctionEnd

; The folder page's Next stays off for a folder that would be refused.
Function .onVerifyInstDir
    Call CheckFolder
    StrCmp $0 0 +2
    Abort
FunctionEnd

; An update to another folder takes the copy there away first, with its
; own uninstaller, so that no copy is left without an uninstall entry.
Function RemovePreviousCopy
    StrCmp $previous "" done
    System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .r1, i 0)'
    GetFullPathName $0 "$previous"
    StrCmp $0 $1 done
    IfFileExists "$previous\${UNINSTALLER}" 0 done
    ExecWait '"$previous\${UNINSTALLER}" /S _?=$previous'
    Delete "$previous\${UNINSTALLER}"
    RMDir "$previous"
done:
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    Call RemovePreviousCopy
    SetOutPath "$INSTDIR"
    !insertmacro ForEachProgram InstallProgram
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortCut "${SHORTCUT}" "$INSTDIR\ZelIpSetting.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "ZelIpSetting"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Velmaro"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ZelIpSetting.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what the installer put there and nothing else: a folder that
; holds files of the user's stays.
Section "Uninstall"
    Delete "${SHORTCUT}"
    !insertmacro ForEachProgram RemoveProgram
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
