// Level data: format, loader, parser, collection.
