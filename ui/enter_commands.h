// Enter in a field runs its window's main command: New 2's fraction fields
// "Set Repeating Expansion" and its expansion fields "Set Angles"; the
// extra plexa's fields its "Set Angles"; New 3's fields "Set Angles" (when
// active); the Set Parameters fields "Redraw".
#ifndef PLEXAS_UI_ENTER_COMMANDS_H
#define PLEXAS_UI_ENTER_COMMANDS_H

// Needs the controls (create_panel_items).
void connect_enter_keys();

#endif
