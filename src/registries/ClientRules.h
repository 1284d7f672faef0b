#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::registries {

// The rules of the client registry (CLIENTES) that need no window.
class ClientRules {
public:
    // "Tipo de Cadastro" items: 0 Jurídica (CNPJ), 1 Física, 2 Outras (CPF).
    static bool usaCnpj(int tipoItem) { return tipoItem == 0; }

    // The reduced code worked out from the document's digits when the company
    // numbers its clients from their documents. On leaving the document edit
    // a CPF gives digits 7-9 and its check digits; the save takes digits 4-6
    // instead, so the shown code is only provisional for a CPF.
    static QString reduzidoNaSaida(int tipoItem, const QString& documento);
    static QString reduzidoNaGravacao(int tipoItem, const QString& documento);

    // The reduced-code edit's exit: a number written back with five digits;
    // nullopt with the message to show when blank, not a number or above
    // the highest code five digits hold.
    static std::optional<QString> normalizarReduzido(const QString& digitado, QString* mensagem);
    // The highest reduced code, and what is shown when the next one would
    // pass it (the registry is full: codes are typed by hand from then on).
    static constexpr int kMaiorReduzido = 99999;
    static QString mensagemSemReduzidoLivre();
    // `proximo` as a reduced code of five digits; empty past kMaiorReduzido.
    static QString reduzidoSeguinte(int proximo);

    // The activity code as the client stores it: four digits; text that is
    // not a number gives a blank code.
    static QString codigoAtividade(const QString& digitado);
    // The bank code of the automatic debit: three digits; other text as typed.
    static QString codigoBanco(const QString& digitado);
    // A date typed as dd/mm/yyyy (the edit's mask puts the slashes): false
    // when it is no date; a blank edit gives a null date.
    static bool dataDigitada(const QString& texto, QDateTime* data);
    // The stamp sequence takes one digit from 0 to 5.
    static bool sequenciaCarimboValida(int sequencia) { return sequencia >= 0 && sequencia <= 5; }

    // CL_STATUS and CL_TIPO against the combos' items.
    static QString statusDoItem(int item);  // empty for no item
    static int itemDoStatus(const QString& status);
    static int itemDoTipo(const QString& tipo);

    // Where a refused save puts the focus.
    enum class Foco { Nenhum, Documento, Estado, Inscricao };
    // Checks 1 to 4 of a save, in order: the reduced code "00000", the state,
    // the document and the state registration. Shows the message of the first
    // that fails (through the message service) and says where the focus goes.
    static Foco conferirGravacao(int tipoItem, const QString& reduzido, const QVariantMap& cliente);
};

}  // namespace kv::registries
