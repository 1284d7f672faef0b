#pragma once

#include <QString>

namespace kv::invoicing {
class DadosImportacao;
}

namespace kv::incoming {

// The caption-less text of a failed save or delete, followed by a line break
// and the error.
extern const char* const kFalhaGravarImportacao;

struct ResultadoImportacao {
    bool ok = false;
    QString mensagem;  // the failure's text, empty on success
};

// "&Gravar" of the process form: in one unit of work the cached additions,
// then the items list that is open, the items of every addition numbered
// 1, 2, 3 ... in their order, and the process with its FOB (the sum of the
// items' totals) and CIF (FOB + freight + insurance). A failure writes
// nothing: the additions' cached changes are given up and their list closed,
// the process stays in edit.
ResultadoImportacao GravarProcessoImportacao(invoicing::DadosImportacao& dados);

// "E&xcluir" of the process form on the process shown: every item of each
// addition, the additions and the process, in one unit of work. A failure
// writes nothing and gives up the cached changes of the three lists.
ResultadoImportacao ExcluirProcessoImportacao(invoicing::DadosImportacao& dados);

}  // namespace kv::incoming
