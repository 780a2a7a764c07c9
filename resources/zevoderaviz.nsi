; The Windows installer: a per-user install without administrator rights, under
; %LOCALAPPDATA%\Programs\ZEVODERAVIZ, with a Start-menu entry and an entry in Apps & features;
; its uninstaller removes exactly what was installed. /S installs or uninstalls silently.
;
; Built by scripts/windows-package.sh, which passes:
;   SETTINGS  the build's installer-settings.nsh (version, maker, web site)
;   STAGE     the portable folder whose files are installed
;   FILES     the generated lists of those files (install and uninstall macros)
;   ICON      the program's icon, for the installer and the uninstaller
;   OUTFILE   the installer to write
Unicode true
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

!define PRODUCT_NAME "ZEVODERAVIZ"
!define PROGRAM "zevoderaviz.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT_NAME}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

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

Section "Install"
    SetShellVarContext current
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
; the user chose that holds other files keeps them.
Section "Uninstall"
    SetShellVarContext current
    Delete "${SHORTCUT}"
    !insertmacro ZEV_UNINSTALL_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
