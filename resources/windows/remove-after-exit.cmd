@echo off
rem The uninstaller's last step, started hidden as it ends (resources/zevoderaviz.nsi):
rem   remove-after-exit.cmd FILE FOLDER TOP TRIES
rem Once Windows lets FILE go (the uninstaller's own file, kept while it runs), deletes it, then
rem the folders from FOLDER up to TOP that are left empty, the deepest first; then itself. Tries
rem once a second (ping's pause), at most TRIES times. Paths come as arguments, not as text of
rem this file, so that any letter in them (a user name with accents) reaches Windows as it is.
set tries=0
:wait
ping -n 2 127.0.0.1 >nul
del /f /q "%~1" >nul 2>&1
set /a tries+=1
if exist "%~1" if %tries% lss %~4 goto wait
set "folder=%~2"
:up
rd "%folder%" >nul 2>&1
if exist "%folder%\" goto done
if /i "%folder%"=="%~3" goto done
for %%p in ("%folder%\..") do set "folder=%%~fp"
goto up
:done
del /f /q "%~f0"
