// The owner of an open scope set lives here (see ConjuntoEscopo.h once written).
