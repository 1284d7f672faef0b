#pragma once

#include "purchasing/RequisicaoMaterial.h"
#include "purchasing/TSetaCampo.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace kv::purchasing {

// A requisition save or delete that is refused, with the text the user
// reads; nothing was written.
class RequisicaoRecusada : public std::runtime_error {
public:
    explicit RequisicaoRecusada(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto)
    {
    }
    QString texto() const { return texto_; }

private:
    QString texto_;
};

// The data module of the material requisition: the open requisition with its
// items, its reads, save and delete. One shared instance: whoever needs it
// creates it when none exists; the shared reference clears itself.
//
// Reads run on the second connection; the save and the delete each write in
// one unit of work on the main connection.
class TDmRequisicao {
public:
    TDmRequisicao();
    ~TDmRequisicao();
    TDmRequisicao(const TDmRequisicao&) = delete;
    TDmRequisicao& operator=(const TDmRequisicao&) = delete;

    static TDmRequisicao* instancia();

    TSetaCampo campo;
    RequisicaoMaterial requisicao;
    bool aberto = false;
    // The server's date and time as SP_DATASERVER last gave it: the dates of
    // every new requisition and item save until it runs again.
    QDateTime dataServidor;

    QDateTime ExecutarDataServer();
    // The server's current time, "hh:mm:ss".
    static QString HoraServidor();

    // Opens the requisition with that key; false and closed when none.
    bool Abrir(int rqRegistro);
    void Fechar();
    // A new requisition of the current company by the logged-in user, dated
    // by the server, high priority, "Stand By".
    void NovaRequisicao(int usuario);

    // A new item numbered after the last, of the cost centre given; null,
    // with the warning, when the requisition already has its 31 items.
    ItemRequisicao* NovoItem(const QString& centroCusto, QString& aviso);
    // Stamps the item with the server's time and the date read at opening,
    // as every post of an item does.
    void CarimbarItem(ItemRequisicao& item) const;
    // Deletes the item; the items after it are numbered again and stamped.
    void ExcluirItem(int itItem);

    // Stores the open requisition in one unit of work: a new one takes its
    // key from SP_GENERATOR_REQUISICAO and, when it has none, its number from
    // the company's counter (CODIGOS.RQ_NUMERO) in the same unit. The
    // situation a stored requisition has is left as the portfolio set it;
    // one the portfolio has meanwhile bought (situations 1, 2) is refused.
    // Throws RequisicaoRecusada or db::DatabaseError; nothing is stored then
    // and the counter is as it was.
    void Gravar();
    // Deletes the open requisition with its items in one unit of work;
    // refused unless its stored situation is 0 ("Stand By").
    void Excluir();

private:
    void gravarUmaVez();
};

}  // namespace kv::purchasing
