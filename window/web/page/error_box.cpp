#include "window/web/page/error_box.h"

#include <string>

#include "commands/error_report_text.h"
#include "window/web/page/dom.h"
#include "window/web/page/error_box_title.h"

namespace tamvelo {

void ShowStandardErrorReport(std::string_view parentId, const std::exception_ptr& error) {
  const std::string report = ErrorReportText(error);
  const std::string title = ErrorBoxTitle();
  // Shown with its line breaks as they are: the display form decides where lines end.
  const std::string shown = ShownReportText(report);
  tamvelo_show_error_box(parentId.data(), parentId.size(), title.data(), title.size(), shown.data(),
                         shown.size(), report.data(), report.size(), kErrorBoxOk.data(),
                         kErrorBoxOk.size());
}

}  // namespace tamvelo
