#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

namespace kv::finance::titles {

// What the remainder titles of a settlement (the shortfall split into new
// open titles, copies of the settled one pointing back at it through
// TI_ORIGEM) store alike in either twin's tables.
struct RemainderTitleStore {
    QString tabelaTitulos;  // FORTITULOS, CLITITULOS
    QString tabelaLinhas;   // FORTITITENS, CLITITITENS
    QString gerador;        // the key procedure of tabelaTitulos
    // The insert of a new title copied from the settled one, binding :R (the
    // new key), :O (the settled title), :D (document), :E (issue date), :V
    // (due date) and :VALOR (value and total).
    QString insercao;

    // The document and issue date of the settled title (empty when there is
    // none).
    struct Origem {
        QString duplicata;
        QDate emissao;
    };
    Origem lerOrigem(int origem) const;

    // Writes the title's header inside the open transaction: a new one
    // (registro 0) gets a key and is copied from `origem`; one written
    // before takes the dates, document and value and loses its lines. The
    // title's key; the caller writes its lines next.
    int gravarCabecalho(int origem, int registro, const QDate& vencimento, const QDate& emissao,
                        const QString& duplicata, const Decimal& valor) const;

    // The text of the first check a title fails (due date missing, issue
    // date after the due date, no lines), or empty; `campo` names the edit
    // that takes the focus.
    static QString verificar(const QDate& vencimento, const QDate& emissao, bool temLinhas,
                             QString* campo = nullptr);
};

}  // namespace kv::finance::titles
