// SPDX-License-Identifier: MIT
#include "toolkit/startup_failure.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <dlfcn.h>
#include <typeinfo>

#include "fault/fault.h"
#include "toolkit/centred_box.h"
#include "toolkit/program_title.h"

namespace toolkit {

namespace {

// Keeps what follows the last '/'. With no slash, lastIndexOf gives -1, so the whole path is kept.
std::string ModuleName() {
  const QString path = RunningProgramPath();
  return path.mid(path.lastIndexOf(QChar('/')) + 1).toStdString();
}

// Gives the offset from the base of the loaded object that holds `where`, so the value does not
// depend on the load address. If dladdr finds nothing, the raw address is cut to 32 bits.
std::uint32_t AddressInModule(const void* where) {
  Dl_info info{};
  const auto address = reinterpret_cast<std::uintptr_t>(where);
  if (dladdr(where, &info) != 0 && info.dli_fbase != nullptr)
    return static_cast<std::uint32_t>(address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
  return static_cast<std::uint32_t>(address);
}

std::string StartUpFailureText(const std::exception& fault, const void* where) {
  return ApplicationErrorText(FaultClassName(fault), ModuleName(), AddressInModule(where), FaultMessage(fault));
}

}  // namespace

std::string ApplicationErrorText(std::string_view className, std::string_view moduleName,
                                 std::uint32_t address, std::string_view message) {
  // Eight hex digits plus the terminating NUL. Example: class EFoo, module app, 0x1A2B and message
  // "Disk full" give "Exception EFoo in module app at 00001A2B.\nDisk full." An empty message gets
  // no full stop.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(address));
  std::string text = "Exception ";
  text.append(className).append(" in module ").append(moduleName).append(" at ").append(hex);
  text.append(".\n").append(message);
  // Unlike the fault box, only a full stop already there keeps another from being added.
  if (!message.empty() && message.back() != '.') text.push_back('.');
  return text;
}

std::string FaultClassName(const std::exception& fault) {
  // Faults give their own class name. Other exceptions fall back to typeid's name, whose form the
  // compiler chooses.
  if (const auto* known = dynamic_cast<const fault::Fault*>(&fault)) return known->ClassName();
  return typeid(fault).name();
}

std::string FaultMessage(const std::exception& fault) {
  if (const auto* known = dynamic_cast<const fault::Fault*>(&fault)) return known->Message();
  return fault.what();
}

void WriteStartUpFailure(const std::exception& fault, const void* where) {
  std::fprintf(stderr, "Application Error\n%s\n", StartUpFailureText(fault, where).c_str());
  std::fflush(stderr);
}

void ReportStartUpFailure(const std::exception& fault, const void* where) {
  WriteStartUpFailure(fault, where);
  // The text always goes to stderr first. The box appears only when the running application is a
  // QApplication, not a core or GUI-only one. exec blocks until OK is pressed.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                  QString::fromStdString(StartUpFailureText(fault, where)), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

// Gives the address that CallSite returns to, a point inside its caller.
const void* CallSite() { return __builtin_return_address(0); }

}  // namespace toolkit
