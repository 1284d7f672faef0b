#pragma once

#include "registries/ClientAddresses.h"

#include <QDialog>

#include <exception>

class QCheckBox;
class QPushButton;

namespace kv::registries {

// "Confirmação": the main address of a saved client differs from some of its
// collection, delivery and invoicing addresses; the user ticks the kinds to
// overwrite with it. Each kind's change is written with bound values, inside
// the transaction of the client's save.
class TfrmMsgAlteraEndereco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsgAlteraEndereco(int cliente, QWidget* parent = nullptr);

    // The change of each kind; a kind without columns has nothing to write.
    DiferencaEndereco ComandoCobranca{TipoEnderecoCliente::Cobranca, 0, {}, {}};
    DiferencaEndereco ComandoEntrega{TipoEnderecoCliente::Entrega, 0, {}, {}};
    DiferencaEndereco ComandoFaturamento{TipoEnderecoCliente::Faturamento, 0, {}, {}};

    QCheckBox* CkEntrega = nullptr;
    QCheckBox* CkFaturamento = nullptr;
    QCheckBox* CkCobranca = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sim"
    QPushButton* BitBtn2 = nullptr;  // "&Não"

    // Compares the client's main address (the values a save is writing) with
    // its other addresses and, when any kind differs, asks which to update.
    static void ConferirEnderecos(QWidget* parent, int cliente, const QVariantMap& principal);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void ExecutarComando(const DiferencaEndereco& comando);
    int cliente_;
    std::exception_ptr erro_;  // a failed write, raised again to the save
};

}  // namespace kv::registries
