#pragma once

#include "registries/ClientCarriers.h"

#include <QList>
#include <QObject>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The "Comercial" tab of the client form: the four seller slots (code,
// search, name and commission; the client stores the seller's key) and the
// carriers the client accepts (a list kept in the form until the client's
// save writes it, in one transaction with the client).
class ClientCommercialEdits : public QObject {
    Q_OBJECT
public:
    // `form` holds the edits by their component names; the focus moving to
    // `cancelar` or `sair` skips the carrier code's check. `chave` gives the
    // key in hand of the client.
    ClientCommercialEdits(QWidget& form, db::DataSet* clientes, QAbstractButton* cancelar,
                          QAbstractButton* sair, std::function<int()> chave);

    // Sellers.
    QLineEdit* codigoVendedor(int slot) const { return slots_[slot - 1].codigo; }
    QLabel* nomeVendedor(int slot) const { return slots_[slot - 1].nome; }
    QLabel* comissaoVendedor(int slot) const { return slots_[slot - 1].comissao; }
    double comissao(int slot) const { return slots_[slot - 1].valor; }
    void EdVe_RegistroExit(int slot);
    void SpVendedorClick(int slot);
    // The stored sellers' codes, then each slot's exit step.
    void mostrarVendedores();
    void limparVendedores();

    // Carriers.
    QLineEdit* MaTr_Registro = nullptr;
    QLabel* lbTransp = nullptr;
    QToolButton* SpTransp = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnDeletar = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    void CarregarTransportadoras();
    // Leaving the code edit for `destino`; false when it was refused (the
    // focus is back).
    bool mkeTranspExit(const QWidget* destino = nullptr);
    void SpTranspClick();
    void DBGrid2CellClick(int linha);
    void btnIncluirClick();
    void btnDeletarClick();
    const QList<ClientCarriers::Linha>& transportadoras() const { return linhas_; }
    QList<int> chavesTransportadoras() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SlotVendedor {
        QLineEdit* codigo = nullptr;
        QToolButton* pesquisa = nullptr;
        QLabel* nome = nullptr;
        QLabel* titulo = nullptr;
        QLabel* comissao = nullptr;
        double valor = 0;
    };
    void mostrarComissao(SlotVendedor& s, int veRegistro);
    void mostrarGrade();
    void estadoMudou();
    int slotDoEdit(QObject* edit) const;

    db::DataSet* clientes_;
    QAbstractButton* cancelar_;
    QAbstractButton* sair_;
    std::function<int()> chave_;
    SlotVendedor slots_[4];
    QList<ClientCarriers::Linha> linhas_;
    bool editando_ = false;
};

}  // namespace kv::registries
