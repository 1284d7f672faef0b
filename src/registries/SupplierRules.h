#pragma once

#include <QString>

namespace kv::registries {

// The rules of the supplier registry (FORNECEDORES) that need no database.
class SupplierRules {
public:
    // "Tipo de Cadastro" items: 0 Jurídica (CNPJ), 1 Física, 2 Outras (CPF),
    // stored as their first letter.
    static bool usaCnpj(int tipoItem) { return tipoItem == 0; }
    static QString tipoDoItem(int item);
    static int itemDoTipo(const QString& tipo);
    // "Situação": 0 Ativo 'A', 1 Inativo 'I'.
    static QString statusDoItem(int item);
    static int itemDoStatus(const QString& status);

    // The one stored form of a document: its digits; a CNPJ typed with a
    // leading zero as fifteen digits loses that zero. Every store and every
    // comparison goes through it, so that a second import of the same
    // supplier finds the first.
    static QString documentoNormalizado(const QString& documento, bool cnpj);

    // The message when a document is too short to be checked, empty when not:
    // a CNPJ of 5 or fewer characters, a CPF of 6 or fewer.
    static QString documentoIncompleto(int tipoItem, const QString& documento);

    // The reduced code made from the document when the company numbers its
    // suppliers from them: CNPJ digits 6-8 and 13-14, CPF digits 7-11.
    static QString reduzidoDoDocumento(int tipoItem, const QString& documento);

    // The trade name proposed from a new supplier's name: its first word
    // when it has more than one, else empty.
    static QString fantasiaProposta(const QString& razao);

    // Where a refused save puts the focus.
    enum class Foco { Nenhum, Estado, Documento };
    // The save's checks, in order: a state chosen, then a document typed.
    // Shows the first failure's message through the message service.
    static Foco conferirGravacao(int tipoItem, const QString& estado, const QString& documento);
};

}  // namespace kv::registries
