#pragma once

#include <string>

/// The columns of a table whose rows only give a name to an id.
struct LabelRecord {
  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "COMMENT", COMMENT);
  }
};

/// The columns of a table whose rows give a name and a sprite to an id.
struct PictureRecord {
  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  std::string ATLAS;
  std::string ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "ATLAS", ATLAS);
    column(5, "ICON", ICON);
    column(6, "COMMENT", COMMENT);
  }
};
