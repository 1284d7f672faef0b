#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace kv::purchasing {

// The portfolio's decisions on a requisition's items: bought (status 2),
// rejected (1) or served from stock (4).
enum class ModoDecisao { Comprar, Rejeitar, Atender };

int StatusDaDecisao(ModoDecisao modo);

// One item of the decision list, as the portfolio fills it.
struct LinhaDecisao {
    int IT_ITEM = 0;
    int PR_REGISTRO = 0;
    QString Produto;  // description
    QString Und;
    double QtdeRequisitada = 0;
    double QtdeAprovar = 0;   // still open for this action
    double QtdeAprovada = 0;  // decided now
    QDateTime DataAprovada;
    QString CodOperacao;  // incoming operation when buying or rejecting, outgoing when serving
    QString Operacao;     // its description
    double IT_QTDAPROVADA = 0;
    double IT_QTDBAIXADA = 0;
    double IT_QTDATENDIMENTO = 0;
    bool marcada = false;
};

// Whether the decided quantity goes beyond the open one (to four decimals)
// where that is not allowed: an item with nothing approved or resolved yet
// may take more while what is served stays below what was requested.
bool QuantidadeAcimaDoAberto(const LinhaDecisao& linha);

// Stores the decisions on the marked rows of requisition `rqRegistro` in one
// unit of work: an approval row each (or, serving an item received into
// stock, its status-6 row turned to 4), the items' quantities, the stock
// exits of a service and the requisition's new situation. Refused (nothing
// written) when serving without an operation, an operation is unknown or a
// quantity goes beyond the open one. Nothing marked writes nothing.
void GravarDecisoes(int rqRegistro, ModoDecisao modo, const std::vector<LinhaDecisao>& linhas, int usuario);

// Reverses the approval row `iaRegistro` in one unit of work: 1 becomes 51
// (resolved shrinks), 2 becomes 52 (bought and resolved shrink), 4 becomes
// 54 (served shrinks and the goods come back into stock); the requisition's
// situation follows. A quoted row is refused ("Item já cotado!!!"); other
// statuses change nothing. False when nothing was reversed.
bool EstornarAprovacao(int iaRegistro, int usuario);

}  // namespace kv::purchasing
