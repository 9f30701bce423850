#pragma once

#include <string>
#include <typeinfo>

/// A type's name as the source spells it, namespace included.
std::string TypeName(const std::type_info& type);
