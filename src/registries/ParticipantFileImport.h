#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::registries {

// The import of the clients and suppliers of the Ordalo module's participant
// file (a Paradox table in the layout of the tax-bookkeeping module's CF
// table) into CLIENTES and FORNECEDORES. A row whose document is already
// registered in the target company is updated, any other inserted. Each row is
// written in its own transaction: a row that fails is left out whole and the
// import goes on; the end reports how many failed and why.
class ParticipantFileImport {
public:
    struct Resultado {
        int linhas = 0;
        int clientesIncluidos = 0;
        int clientesAlterados = 0;
        int fornecedoresIncluidos = 0;
        int fornecedoresAlterados = 0;
        QStringList falhas;  // one line per row left out
    };
    // Called after each row with the rows done and the bar's end (rows + 1).
    using Progresso = std::function<void(int feito, int total)>;
    // Asked before each row: true stops the import there (the program is
    // being ended); the rows already written stay.
    using Parar = std::function<bool()>;

    // The derived values of a row's raw CFcnpj text.
    static bool pessoa(const QString& bruto);
    // Five characters: a CPF's characters 4-6 and 10-11; a CNPJ's 6-8 and
    // 13-14 of its normalised (14-digit) form.
    static QString reduzido(const QString& bruto);

    // Imports the file into the target company (the client registry company
    // of the current one, for suppliers as well), looking sellers up in the
    // current company. A missing file shows "Arquivo inválido." and gives
    // nullopt; a file that cannot be read shows the reader's message. The end
    // shows "Operação concluida.", followed by the rows left out, if any.
    // Stopped by `parar`, it shows nothing and gives nullopt.
    static std::optional<Resultado> importar(const QString& arquivo, const QString& empresaDestino,
                                             const QString& empresaAtual, const Progresso& progresso = {},
                                             const Parar& parar = {});
};

}  // namespace kv::registries
