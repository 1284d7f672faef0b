#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace kv::reportgen {

// Brings an XML definition file into AARELXML under a kind ("E" client
// labels, "N" invoice forms, "R" reports): every message of the import is
// shown here, and nothing is written when the file is refused.
class ImportacaoDeRelatorio {
public:
    enum class Resultado { Recusado, Importado, Substituido, NaoSubstituido, Falhou };

    // `bytes`: the file's bytes, stored as they are. A file that cannot load
    // ("Este não é um arquivo XML válido !"), one that is not a Layout
    // definition ("Este não é um arquivo de relatório válido !"), a NomRel
    // over 50 characters or a data part the report may not run (the element
    // and attribute named) is refused. A stored definition of the same name
    // and kind is replaced only when the user says Yes.
    static Resultado importar(const QByteArray& bytes, const QString& tipo);

    // Deletes the definition `codigo` after the user's Yes; 0 deletes
    // nothing and still reports it done.
    static bool excluir(int codigo);
};

// The stored document of definition `codigo` (RL_CONF), none without a row.
std::optional<QByteArray> DefinicaoXmlGuardada(int codigo);

}  // namespace kv::reportgen
