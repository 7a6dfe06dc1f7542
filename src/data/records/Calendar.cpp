/*
 * Supplies the default moment, made from local time alone, and keeps the current calendar in the
 * Plug for Calendar.
 */
#include "data/records/Calendar.h"

#include "base/Plug.h"
#include "data/records/LocalTime.h"

namespace LUM::Data {

Moment Calendar::momentAt(std::time_t t) const {
    return localMoment(t, localFields(t));
}

const Calendar& Calendar::current() {
    return Plug<Calendar>::get();
}

void Calendar::plugIn(Calendar* calendar) {
    Plug<Calendar>::set(calendar);
}

}  // namespace LUM::Data
