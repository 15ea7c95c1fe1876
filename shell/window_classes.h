#pragma once

// Registers the program's window classes. Registration stops at the first
// class that fails; start-up goes on either way.
void RegisterLumaroWindowClasses();

constexpr char kFileFrameClass[] = "Lumaro::FrameClass";
constexpr char kEditFrameClass[] = "Lumaro::EditFrameClass";
constexpr char kFolderFrameClass[] = "Lumaro::FolderFrameClass";
constexpr char kViewClass[] = "Lumaro::ViewClass";
constexpr char kPanelBorderClass[] = "Lumaro::PanelBorderClass";
constexpr char kFolderListClass[] = "Lumaro::FolderListClass";
constexpr char kPanelClass[] = "Lumaro::PanelClass";
