// Template, string and control ids of every window. The numbers are fixed:
// tests and the widgets' object names refer to them.
#pragma once

// Templates, strings, icon.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_PORT_SETTINGS = 129;
inline constexpr int IDD_TAB_IP = 131;
inline constexpr int IDD_TAB_SOUND = 132;

// Menu command of the About entry.
inline constexpr int IDM_ABOUTBOX = 0x0010;

// Controls without an id of their own.
inline constexpr int IDC_STATIC = -1;

// <windows.h> defines these two, with the same numbers.
#ifndef IDOK
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
#endif

// Main window.
inline constexpr int IDC_SETTING = 1003;
inline constexpr int IDC_SET = 1005;
inline constexpr int IDC_OUTPUT_TYPE = 1006;
inline constexpr int IDC_OUTPUT_NAME = 1007;
inline constexpr int IDC_DISPLAY = 1008;
inline constexpr int IDC_TAB = 1011;

// Port settings dialog.
inline constexpr int IDC_PORT_LIST = 1009;
inline constexpr int IDC_DIRECT_PORT = 1010;
inline constexpr int IDC_PRINTER_DRIVER = 1011;
inline constexpr int IDC_PRINTER_LIST = 1012;
// Made by the window, not its template: why a list could not be read.
inline constexpr int IDC_NOT_LISTED = 1030;

// IP settings page: the twelve octet fields are 1013 + position.
inline constexpr int IDC_IP_1 = 1013;
inline constexpr int IDC_IP_2 = 1014;
inline constexpr int IDC_IP_3 = 1015;
inline constexpr int IDC_IP_4 = 1016;
inline constexpr int IDC_MASK_1 = 1017;
inline constexpr int IDC_MASK_2 = 1018;
inline constexpr int IDC_MASK_3 = 1019;
inline constexpr int IDC_MASK_4 = 1020;
inline constexpr int IDC_GW_1 = 1021;
inline constexpr int IDC_GW_2 = 1022;
inline constexpr int IDC_GW_3 = 1023;
inline constexpr int IDC_GW_4 = 1024;
inline constexpr int IDC_USE_DHCP = 1026;

// Sound page.
inline constexpr int IDC_BUZZER = 1028;
inline constexpr int IDC_SOUND = 1029;
