#pragma once

class Document;
class DocumentDispatch;

// The automation object of a file or folder comparison document, made the
// first time someone asks (the document keeps its own reference until it
// hands it over); null for documents of other kinds.
DocumentDispatch* AutomationObjectOf(Document* document);
