// SPDX-License-Identifier: MIT
// The dialog program: start-up, the message loop and shutdown.
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/icon/main_icon.h"
#include "dialog/frm_sample_size.h"
#include "toolkit/application.h"
#include "toolkit/startup_failure.h"

int main(int argc, char** argv) {
  // Start-up begins here. The arithmetic environment (64-bit significands, rounding to
  // nearest, the faults raised) is the numeric core's own software extended arithmetic,
  // which holds it by design: the floating-point unit's control word and exception masks
  // are left as the system set them, for Qt and the system libraries expect them so.
  std::unique_ptr<toolkit::TApplication> application;
  try {
    application = std::make_unique<toolkit::TApplication>(argc, argv);
    application->SetIcon(MainIcon());
    application->CreateForm(FrmSampleSize);
  } catch (const std::exception& fault) {
    // A failure before the message loop ends the program. Once the loop runs, faults are
    // shown in the fault box and the program goes on.
    toolkit::ReportStartUpFailure(fault, toolkit::CallSite());
    return EXIT_FAILURE;
  }
  return application->Run();
}
