// The system's printers as a test sets them, and printing through the kit's own attach as the program does.
// For form and kit tests only (links Qt).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/qt_print_device.h"
#include "kit/qt_services.h"
#include "support/scripted_services.h"

// For its life the kit sees these system printers and this default (which need not be one of them, as when the
// system names a default printer that is gone).
class FixedSystemPrinters {
public:
    FixedSystemPrinters(std::vector<std::string> names, std::string defaultName) {
        kit::SetSystemPrinterLookup([names = std::move(names), defaultName = std::move(defaultName)] {
            return kit::SystemPrinterList{names, defaultName};
        });
    }
    ~FixedSystemPrinters() { kit::SetSystemPrinterLookup({}); }
    FixedSystemPrinters(const FixedSystemPrinters&) = delete;
    FixedSystemPrinters& operator=(const FixedSystemPrinters&) = delete;
};

// The scripted services offer the printers the kit sees and attach them as the program's services do (a PDF job
// asks for its file through the scripted save dialog).
inline void AttachThroughTheKit(ScriptedServices& services) {
    services.Printers = kit::SystemPrinterNames();
    services.PrinterFactory = [](const std::string& name) { return kit::QtServices().AttachPrinter(name); };
}
