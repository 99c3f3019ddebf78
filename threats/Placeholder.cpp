// Threats and events of the month.
