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

; For every user: the Start menu of all users, the machine's registry.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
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
