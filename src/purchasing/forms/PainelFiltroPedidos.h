#pragma once

#include "purchasing/FiltroPedidoCompra.h"

#include <QGroupBox>

class QLineEdit;

namespace kv::purchasing {

// The " Filtro de Pesquisa " group of the order approval and the order
// portfolio: company, buyer, supplier (and product), issue and delivery
// date ranges and a number range, each code checked when the user leaves it
// forwards, F2 opening its search and Enter moving on.
class PainelFiltroPedidos : public QGroupBox {
    Q_OBJECT
public:
    // With `comProduto` the product filter is offered and the supplier is
    // filtered by its key; without, by its reduced code.
    explicit PainelFiltroPedidos(bool comProduto, QWidget* parent = nullptr);

    // The issue range: the first to the last day of that date's month.
    void IniciarEmissao(const QDate& hoje);
    // The filter as typed; a wrong date or number shows its field's message,
    // puts the focus on it and gives false.
    bool Ler(FiltroPedidos& filtro);
    // The check of a field being left; false (after its message, the focus
    // back on it) when the code is unknown.
    bool SairCampo(QLineEdit* campo);
    // F2: the field's search.
    void Pesquisar(QLineEdit* campo);

    QLineEdit *EdEmpresa = nullptr, *EdNomeEmpresa = nullptr, *EdComprador = nullptr, *EdNomeComprador = nullptr,
              *EdFornecedor = nullptr, *EdNomeFornecedor = nullptr, *EdProduto = nullptr, *EdNomeProduto = nullptr,
              *EdEmissaoInicial = nullptr, *EdEmissaoFinal = nullptr, *EdPrevisaoInicial = nullptr,
              *EdPrevisaoFinal = nullptr, *EdPedidoInicial = nullptr, *EdPedidoFinal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool comProduto_;
};

}  // namespace kv::purchasing
