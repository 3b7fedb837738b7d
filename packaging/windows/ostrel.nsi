; Ostrel's Windows installer. makensis is given, with /D: VERSION (the project version), PROGRAM,
; MODULE and TOOL (ostrel.exe, ostrelENU.dll and ostrel-cli.exe as built), PUBLISHER and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel"
; The program's per-user profile: its language manager reads InstallerLanguage there.
!define PROFILE_KEY "Software\Локальные приложения, созданные с помощью мастера приложений\ostrel"
!define LANGUAGE_RUSSIAN 1049
!define LANGUAGE_ENGLISH 1033

Name "Ostrel"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Ostrel"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Ostrel"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Ostrel ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT licence"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Russian first: the program's own language, and the choice when nothing else decides.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

; /LANG=1049 or /LANG=1033 chooses the language without asking (also with /S); otherwise the
; dialog offers both, starting from the user's own language.
Function .onInit
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/LANG=" $R1
    ${IfNot} ${Errors}
    ${AndIf} $R1 == ${LANGUAGE_RUSSIAN}
    ${OrIf} $R1 == ${LANGUAGE_ENGLISH}
        StrCpy $LANGUAGE $R1
    ${Else}
        !insertmacro MUI_LANGDLL_DISPLAY
    ${EndIf}
FunctionEnd

Section "Ostrel"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "/oname=ostrel.exe" "${PROGRAM}"
    File "/oname=ostrelENU.dll" "${MODULE}"
    File "/oname=ostrel-cli.exe" "${TOOL}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Ostrel.lnk" "$INSTDIR\ostrel.exe"

    ; The program starts in the language chosen here until its own language button says otherwise.
    WriteRegStr HKCU "${PROFILE_KEY}" "InstallerLanguage" "$LANGUAGE"

    SetRegView 64
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Ostrel"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ostrel.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The user's profile (the language choice) stays.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Ostrel.lnk"
    Delete "$INSTDIR\ostrel.exe"
    Delete "$INSTDIR\ostrelENU.dll"
    Delete "$INSTDIR\ostrel-cli.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    SetRegView 64
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
