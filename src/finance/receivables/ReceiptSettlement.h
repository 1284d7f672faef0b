#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace kv::finance::receivables {

// The receipt dialog's list of titles and its settlement before the receipt
// prints: every listed open title is settled in one transaction, so that a
// failure settles none and no receipt prints for what was not settled.
struct ReceiptSettlementRequest {
    QString empresaCabecalho;
    QList<int> titulos;
    QDate dataBaixa;
    QString tipo;   // type code, of the current company
    QString conta;  // account code
    QString aviso;
    QString empresaAtual;
};

struct ReceiptRefusal {
    QString texto;
    QString campo;
    bool simples = false;  // a plain message, not a warning
    QDate dataForcada;     // the notice's settlement date, put in the date edit
};

class ReceiptTitleMissing : public std::runtime_error {
public:
    ReceiptTitleMissing() : std::runtime_error("Registro não encontrado com esta empresa!!") {}
};

namespace ReceiptSettlement {

// Whether a title may join the list: it exists in one of the user's
// companies (`todas`: any) and is not listed yet. The refusal's text, or empty.
QString podeAdicionar(int titulo, const QList<int>& listados, bool todas, const QStringList& empresas);
// TI_VLRTITULO of a title (0 when it has none).
QString valorDoTitulo(int titulo);

// The settlement's checks, in order: date given, a date, not too old, the
// type (when given) of the current company, the account given and known, a
// notice already settled on the account on another date.
std::optional<ReceiptRefusal> verificar(const ReceiptSettlementRequest& pedido);

// Settles every listed title that is not settled yet, with its own interest,
// fine and discount, in one transaction; answers how many it settled. A
// listed title that no longer exists throws ReceiptTitleMissing; a database
// error throws db::DatabaseError; either way nothing stays settled.
int baixar(const ReceiptSettlementRequest& pedido, int usuario);

}  // namespace ReceiptSettlement

}  // namespace kv::finance::receivables
