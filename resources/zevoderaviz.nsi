; The Windows installer: a per-user install without administrator rights, under
; %LOCALAPPDATA%\Programs\ZEVODERAVIZ, with a Start-menu entry and an entry in Apps & features;
; its uninstaller removes exactly what was installed. /S installs or uninstalls silently.
; A 64-bit program, as the one it installs. Installing over an installed version uninstalls that
; first; neither the installer nor the uninstaller touches a file while the installed program
; runs, and neither reports success while a file of its list is left.
;
; Exit codes: 0 done, 1 cancelled by the user, 2 stopped (the program stayed open, a file could
; not be removed, 32-bit Windows).
;
; Built by scripts/windows-package.sh, which passes:
;   SETTINGS  the build's installer-settings.nsh (version, maker, web site)
;   STAGE     the portable folder whose files are installed
;   FILES     the generated lists of those files (install and uninstall macros)
;   ICON      the program's icon, for the installer and the uninstaller
;   OUTFILE   the installer to write
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma
; The installed files keep the time of installation: no build time in the installer.
SetDateSave off

!include "${SETTINGS}"
!include "${FILES}"
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh

!define PRODUCT_NAME "ZEVODERAVIZ"
!define PROGRAM "zevoderaviz.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT_NAME}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

!define MSG_NEEDS_64_BIT "${PRODUCT_NAME} necesita Windows de 64 bits."
!define MSG_CLOSE_PROGRAM "${PRODUCT_NAME} está abierto. Ciérrelo y pulse Reintentar para continuar, o pulse Cancelar para salir sin cambiar nada."
!define MSG_OLD_NOT_REMOVED "No se pudo desinstalar la versión de ${PRODUCT_NAME} ya instalada. No se ha instalado nada."
!define MSG_FILES_LEFT "No se pudieron eliminar todos los archivos de ${PRODUCT_NAME} de la carpeta"

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT_NAME}"
; A later install goes where the earlier one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT_NAME} ${PRODUCT_VERSION}"

VIProductVersion "${PRODUCT_VERSION_DOTTED}"
VIFileVersion "${PRODUCT_VERSION_DOTTED}"
VIAddVersionKey /LANG=3082 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=3082 "FileVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=3082 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "${PRODUCT_COPYRIGHT}"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalación de ${PRODUCT_NAME}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Waits until the program in folder $0 is closed: Windows (and Wine) refuse to open a running
; program's image for writing. Asks to close it, with Retry and Cancel (Cancel in silent mode);
; Cancel ends with exit code 2 before anything was touched.
!macro ZEV_WAIT_UNTIL_CLOSED UN
Function ${UN}WaitUntilClosed
    retry:
    IfFileExists "$0\${PROGRAM}" 0 closed
    ClearErrors
    FileOpen $1 "$0\${PROGRAM}" a
    IfErrors running
    FileClose $1
    Goto closed
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MSG_CLOSE_PROGRAM}" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    closed:
FunctionEnd
!macroend
!insertmacro ZEV_WAIT_UNTIL_CLOSED ""
!insertmacro ZEV_WAIT_UNTIL_CLOSED "un."

; The stub is 64-bit, so a 32-bit Windows refuses to start it with its own message before any
; of this runs; this check is then always true and costs nothing, and it keeps the message
; should the stub ever be built for 32-bit Windows again.
Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "${MSG_NEEDS_64_BIT}" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; Asked at once, before any page; the install section asks again for the folder chosen.
    StrCpy $0 "$INSTDIR"
    Call WaitUntilClosed
FunctionEnd

Function un.onInit
    StrCpy $0 "$INSTDIR"
    Call un.WaitUntilClosed
FunctionEnd

; An installed version (any, this one too) is uninstalled first by its own uninstaller, in place
; and silently, so that no file it had and this one has not is left, and Apps & features keeps
; one entry.
Function UninstallInstalled
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
        Return
    ${EndIf}
    Call WaitUntilClosed
    ClearErrors
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_OK|MB_ICONSTOP "${MSG_OLD_NOT_REMOVED}" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; Run in place, the uninstaller cannot delete itself.
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
FunctionEnd

Section "Install"
    SetShellVarContext current
    Call UninstallInstalled
    StrCpy $0 "$INSTDIR"
    Call WaitUntilClosed
    SetOutPath "$INSTDIR"
    !insertmacro ZEV_INSTALL_FILES
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
        SW_SHOWNORMAL "" "${PRODUCT_DESCRIPTION}"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT_PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${PRODUCT_URL}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Only the files this installer put there, then the folders if they are left empty: a folder
; the user chose that holds other files keeps them. While one of those files is left, the Apps &
; features entry stays, so that the uninstall can be run again.
Section "Uninstall"
    SetShellVarContext current
    StrCpy $0 "$INSTDIR"
    Call un.WaitUntilClosed
    Delete "${SHORTCUT}"
    !insertmacro ZEV_UNINSTALL_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    StrCpy $2 ""
    !insertmacro ZEV_FILES_LEFT $2
    ${If} ${FileExists} "${SHORTCUT}"
        StrCpy $2 "${SHORTCUT}"
    ${EndIf}
    ${If} $2 != ""
        MessageBox MB_OK|MB_ICONSTOP "${MSG_FILES_LEFT} $INSTDIR, por ejemplo $2." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
