#pragma once
// Every editor view the program brings (see model/views/EditorViewList.h), registered with the view registry unless a
// view of that key is registered already.

void RegisterStandardFormViews();
