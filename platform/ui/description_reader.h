#pragma once

#include <string>
#include <string_view>

class TForm;

// Applies a window description to a form that has no controls yet: the root object's class must be the form's
// class; its properties go through TForm::Properties(), each child object is made through the class registry and
// its properties through the common and the class's own tables; then the form's FormBindings bind its members to
// the controls of those names. Anything unknown or wrong raises EDescriptionError naming the file and line.
void ReadFormDescription(TForm& form, std::string_view description, const std::string& fileName);
