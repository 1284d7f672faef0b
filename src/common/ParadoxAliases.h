#pragma once

#include <QString>

namespace kv {

// Named folders of the local Paradox bases. There is no database session with
// aliases here: an alias is just a name for a folder, remembered for the
// process when it is one of the nine known names (BASE, BASEFATIVO,
// BASEATIVOANO, BASEFISCAL, BASEFISCALANO, BASEFCONTABIL, BASECONTABILANO,
// BASEDORVEL, BASEDORVELANO). Configuring a name again replaces its folder.

// Points the alias at caminho. Throws std::runtime_error, remembering
// nothing, when the folder does not exist.
void ConfigurarAliasParadox(const QString& alias, const QString& caminho);

// The folder remembered for BASE, BASEFISCAL, BASEFISCALANO or BASEDORVEL
// (any case; empty while never configured); any other text, the other known
// names included, is returned unchanged as a folder already.
QString CaminhoAlias(const QString& alias);

// The folder last configured for a known name, whichever it is (empty otherwise).
QString PastaAlias(const QString& alias);

}  // namespace kv
