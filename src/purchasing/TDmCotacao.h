#pragma once

#include "purchasing/CotacaoCompra.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

namespace kv::purchasing {

// A quotation action the rules refuse, with the text the user reads and the
// field it is about (empty: none); nothing was written.
class CotacaoRecusada : public std::runtime_error {
public:
    explicit CotacaoRecusada(const QString& texto, const QString& campo = {})
        : std::runtime_error(texto.toStdString()), texto_(texto), campo_(campo)
    {
    }
    QString texto() const { return texto_; }
    QString campo() const { return campo_; }

private:
    QString texto_;
    QString campo_;
};

// The data module of the purchase quotation: the open quotation with its
// participants and their items, the approvals waiting to be released, the
// checks, save and delete. One shared instance: whoever needs it creates it
// when none exists; the shared reference clears itself.
//
// Reads run on the second connection; the save and the delete each write in
// one unit of work on the main connection.
class TDmCotacao {
public:
    TDmCotacao();
    ~TDmCotacao();
    TDmCotacao(const TDmCotacao&) = delete;
    TDmCotacao& operator=(const TDmCotacao&) = delete;

    static TDmCotacao* instancia();

    CotacaoCompra cotacao;
    bool aberto = false;
    QDateTime dataServidor;
    // Approvals (RQ_REGISTRO, IA_REGISTRO) of items taken out since the last
    // save; released by the next save, forgotten by a cancel.
    QList<QPair<int, int>> liberacoes;

    QDateTime ExecutarDataServer();
    bool Abrir(int coRegistro);
    void Fechar();
    // A new quotation of the current company by the user, dated by the
    // server as the form read it.
    void NovaCotacao(int usuario);

    // The edit is refused once an order of the current company used the
    // quotation: the text says which; empty when it may be changed.
    QString RecusaEdicao() const;
    // The header checks in their order: the date, the operation (optional),
    // the buyer, the company; each fills its key and description. Throws
    // CotacaoRecusada naming the field.
    void ConferirCabecalho();
    // The header checks one by one, as each field is left.
    void ConferirOperacao();
    void ConferirComprador();
    void ConferirEmpresa();

    // A new participant, empty: refused once the quotation has as many as
    // the company's limit (CO_PARTCOTACAO; 0 lets one in). Its index.
    int NovoParticipante();
    // Gives the participant at `indice` its supplier (by reduced code):
    // refused when another participant has that supplier or none has that
    // code; a new participant gets a copy of `modelo`'s items, with their
    // quantities and without prices.
    void DefinirFornecedor(int indice, const QString& foReduzido, int modelo = -1);
    // Takes the participant out; its items' approvals wait for the save.
    // Refused once any order used the quotation.
    void RemoverParticipante(int indice);
    // Takes one item out of a participant; its approval waits for the save.
    void RemoverItem(int participante, int coItem);

    // Stores the open quotation in one unit of work: the header checks, the
    // key from SP_GENERATOR_COTACAO and a number drawn over every company's
    // quotations (a typed one refused when any quotation has it), the
    // header, every participant with its items, the releases of approvals no
    // participant still holds (status 2), and every participant's
    // requisition items marked as quoted (status 3). Throws CotacaoRecusada
    // or db::DatabaseError; nothing is stored then.
    void Gravar();
    // Deletes the open quotation in one unit of work, its approvals back to
    // status 2; refused once any order used it.
    void Excluir();

    // Whether any purchase order of any company used the stored quotation.
    bool UsadaEmPedido() const;

private:
    void gravarUmaVez();
};

}  // namespace kv::purchasing
