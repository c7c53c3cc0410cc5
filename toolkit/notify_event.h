// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

namespace toolkit {

// Every component of a form is a TObject; an event handler takes its sender and returns
// nothing.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// An event bound to a handler method of a form.
template <class Form>
TNotifyEvent Bind(Form* form, void (Form::*handler)(TObject* Sender)) {
  return [form, handler](TObject* Sender) { (form->*handler)(Sender); };
}

}  // namespace toolkit
