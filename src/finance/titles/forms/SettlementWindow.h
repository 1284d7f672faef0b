#pragma once

#include "db/UnitOfWork.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace kv::finance::titles {

// What the settlement windows of payables and receivables share: the amount
// edits (interest, fine and discount follow from the amount paid), the unit
// of work a settlement writes in, Enter walking the edits and F2 searching
// the type or the account. A twin builds its own Designer form with the
// edits named MaTipo, MaConta, NuValorBaixado, NuJuros, NuMulta and
// NuDesconto, gives the amount rules (from its settlement root, see
// regrasDe() below) and calls ligar() after setupUi().
class SettlementWindow : public QDialog {
    Q_OBJECT
public:
    ~SettlementWindow() override;

    // What follows from the amount paid, as the settlement root proposes it.
    struct Sugestao {
        Decimal juros;
        Decimal desconto;
        bool jurosEditavel = false;
    };
    struct Regras {
        // The refusal of an amount that does not read, empty when it reads.
        std::function<QString(const QString& rotulo, const QString& digitado)> valorIlegivel;
        std::function<Sugestao(const Decimal& valorTitulo, const Decimal& valorBaixado)> aoSairDoValorBaixado;
        // The fine, the rest of the excess; the refusal in `recusa` when the
        // interest is above it.
        std::function<Decimal(const Decimal& valorTitulo, const Decimal& valorBaixado, const Decimal& juros,
                              QString* recusa)>
            multaPelosJuros;
        // Interest above the excess is shown as an error captioned "KvMarlo"
        // rather than a warning under the module's name.
        bool jurosRecusadoComoErro = false;
    };

public slots:
    void NuValorBaixadoExit();
    void NuJurosExit();

protected:
    explicit SettlementWindow(Regras regras, QWidget* parent);
    // Watches every edit for Enter and F2 and follows the amount edits; once,
    // after setupUi().
    void ligar();

    // F2 on the type or account edit.
    virtual void pesquisarTipo() = 0;
    virtual void pesquisarConta() = 0;

    Decimal valorDe(const char* campo) const;
    void mostrarValor(const char* campo, const Decimal& valor);
    QDate dataDe(const char* campo) const;
    void mostrarData(const char* campo, const QDate& data);
    void focar(const QString& campo);
    // True when the amount paid, interest, fine and discount all read; else
    // the refusal is shown and the focus goes to the edit.
    bool valoresLegiveis();
    // The search of the title types of `empresa` or of the bank accounts;
    // true when one was picked, its code put in MaTipo or MaConta.
    bool tipoPesquisado(const QString& empresa);
    bool contaPesquisada();
    // The logged user's Excluir right on the menu item `menu`; nothing, the
    // error shown under `legenda`, when the rights do not load.
    std::optional<bool> direitoDeExcluir(const QString& menu, const QString& legenda);
    // Rolls back and drops the settlement's unit of work, if one is open.
    void terminarUnidade();
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<db::UnitOfWork> unidade_;
    Decimal valorDoTitulo_;

private:
    Regras regras_;
};

// An amount column as the driver reads it, to the column's four places; a
// null one is 0.
Decimal valorDaColuna(const QVariant& v);

// The amount rules of a settlement root that offers valorIlegivel,
// aoSairDoValorBaixado and multaPelosJuros (refusing with `Recusa`, which has
// texto()).
template <class Root, class Recusa> SettlementWindow::Regras regrasDe(bool jurosRecusadoComoErro)
{
    SettlementWindow::Regras r;
    r.valorIlegivel = [](const QString& rotulo, const QString& digitado) {
        return Root::valorIlegivel(rotulo, digitado);
    };
    r.aoSairDoValorBaixado = [](const Decimal& titulo, const Decimal& baixado) {
        const auto v = Root::aoSairDoValorBaixado(titulo, baixado);
        return SettlementWindow::Sugestao{v.juros, v.desconto, v.jurosEditavel};
    };
    r.multaPelosJuros = [](const Decimal& titulo, const Decimal& baixado, const Decimal& juros,
                           QString* recusa) {
        try {
            return Root::multaPelosJuros(titulo, baixado, juros);
        } catch (const Recusa& e) {
            *recusa = e.texto();
            return Decimal();
        }
    };
    r.jurosRecusadoComoErro = jurosRecusadoComoErro;
    return r;
}

}  // namespace kv::finance::titles
