#pragma once

#include "nfe/TKvNFe.h"
#include "ui/ReportDocument.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv::nfe {

class TdmNfe;

// The correction letters (event 110110) of one authorised NF-e: the history
// in NOTASAIDA_CCE, the letter being written, its sending through the NF-e
// data module and its store, and the printed latest letter. The dialog only
// shows what this holds.
class CartaCorrecaoNfe {
public:
    struct Opcoes {
        QString empresa;       // the current company
        int Lancamento = 0;    // NF_REGISTRO of the invoice
        QString cOrgao;        // the event's state code
        QString CNPJ_CPF;      // the recipient's document
        QString chNFe;         // the access key
        QString Destinatario;  // the recipient's name, printed
        std::function<QDateTime()> agora;  // none: the clock
    };
    explicit CartaCorrecaoNfe(Opcoes opcoes);

    // The letters of the invoice in event and sequence order into the
    // history lines ("[dd/MM/yyyy hh:mm:ss] text"); the record keeps the last
    // one, the message line its status. True when there is one.
    bool CarregarHistorico();
    // Showing: the properties into the record, the history loaded, browsing.
    void Mostrar();
    // Starts a new letter: now, event 110110, the next sequence and its lot;
    // the text proposed is the last letter's.
    void Novo();
    // A sequence typed in "Seq." (when it differs from the record's).
    void AlterarSequencia(const QString& sequencia);
    // Sends the letter (its line breaks become blanks) and stores it when the
    // authority registered it; a letter registered whose store failed is
    // only stored again by the next call. True when stored.
    bool Enviar(TdmNfe& dm, const QString& texto);
    // Drops the letter being written.
    void Abortar();

    // Stores the registered letter of the record (its text cut to 1,000
    // characters) in one transaction on the second connection; throws.
    void Gravar();

    // The latest letter as the printed page, with the company's logo unless
    // it is a JPEG picture; throws when the invoice has no letter.
    ui::ReportDocument Documento() const;

    TKvNFe nfe;                // the dialog's container
    QStringList historico;     // lines of the history list
    QString mensagem;          // the message line under it
    QString textoProposto;     // what "&Novo" puts into the text box
    bool editando = false;
    bool registradaSemGravar = false;  // the authority has it; the table not yet
    QString erroGravacao;      // the store's failure, shown by the dialog

    // What the boxes show.
    QString dataHoraEvento() const;  // "ddMMyyyyhhmmss"
    QString codigoEvento() const { return nfe.CartaCorrecao.tpEvento; }
    QString sequencia() const { return nfe.CartaCorrecao.nSeqEvento; }
    QString idCarta() const { return nfe.CartaCorrecao.Id; }
    QString lote() const { return nfe.CartaCorrecao.idLote; }

    static QString Modulo();

private:
    QDateTime agora() const;
    void montarLote();
    Opcoes o_;
};

}  // namespace kv::nfe
