#pragma once

#include <QString>

#include <optional>

namespace kv::finance::payables {

// Deleting a payable title with the titles generated from it (the
// withheld-tax titles whose TI_ORIGEM is its key). A title settled by using
// an advance balance may go; the advance title it used is then reopened or
// deleted, as the user answers. Everything is one unit of work.
class PayableTitleDelete {
public:
    struct Titulo {
        int registro = 0;
        QString empresa;
        QString baixado, utilizacao;
        int registroPaiSaldo = 0;
        int usuarioLancamento = 0;
    };
    static std::optional<Titulo> ler(int registro);

    // Why the title may not be deleted ("Favor excluir a baixa da retenção
    // relacionada antes de excluir o título." or "Favor excluir a baixa
    // antes de excluir o título."), or empty.
    static QString recusa(const Titulo& titulo);
    // Whether the advance title's fate must be asked ("Deseja manter o
    // título aberto ?").
    static bool perguntaManterAberto(const Titulo& titulo);
    static QString textoManterAberto();

    // Deletes the title and its generated titles; `manterAberto` answers the
    // question (Yes reopens the advance title, No deletes it). The advance
    // title is looked up in the title's own company. Throws db::DatabaseError
    // with nothing changed.
    static void excluir(const Titulo& titulo, std::optional<bool> manterAberto);
};

}  // namespace kv::finance::payables
