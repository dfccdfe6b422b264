#pragma once
// A hand-in file already in the folder may be the one the agent handed in: it is never replaced by
// one with other bytes without the user's word. The same bytes again replace nothing that matters.

class ArchivoProvisorio;
class Dialogs;

// `archivo` is written whole, not yet in place. True when it may be put there: no file of its name
// is in the folder, that file holds the same bytes, or the user agrees to replace it (the question
// proposes No).
bool reemplazoConsentido(Dialogs& dialogs, const ArchivoProvisorio& archivo);
