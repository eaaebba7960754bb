/*
 * Switches the list's painting off on construction and back on on destruction.
 */
#include "ListRefill.h"

#include <QWidget>

namespace zerin {

ListRefill::ListRefill(QWidget* list) : m_list(list)
{
    m_list->setUpdatesEnabled(false);
}

ListRefill::~ListRefill()
{
    m_list->setUpdatesEnabled(true);
}

} // namespace zerin
