#pragma once

class Dialogs;
class QPrinter;
class RadioConfiguration;

// The print command: lets the user choose a printer through the dialog layer
// and prints the one-page report of the configuration on it. Cancel prints
// nothing. Any failure ends the command without a message. A PDF file the
// dialog chose is written through OutputFile, as every output is.
void PrintReport(const RadioConfiguration &config, Dialogs &dialogs);

// Of the print dialog's choices only the printer counts: one copy of a
// portrait page on the printer's default paper, with its default margins,
// whatever paper, orientation or margins the dialog chose.
void UsePrinterDefaultPage(QPrinter &printer);
