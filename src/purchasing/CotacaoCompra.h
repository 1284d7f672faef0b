#pragma once

#include "platform/Decimal.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace kv::purchasing {

// An amount to four decimals, a tie going to the even last digit
// (0.00125 -> 0.0012, 0.00135 -> 0.0014): how every quotation amount is worked.
Decimal QuatroCasas(const Decimal& valor);

// What a quotation item comes to. Quantity, price and the two rates are
// first taken to four decimals, and so is every product: the discount is
// taken off the gross amount, and the IPI charged on what is left.
struct ValoresItemCotacao {
    Decimal bruto;     // quantity x unit price
    Decimal desconto;  // TotalVlrDescto
    Decimal ipi;       // TotalVlrIPi
    Decimal total;     // TotalUnitario: gross - discount + IPI
};
ValoresItemCotacao CalcularItemCotacao(const Decimal& quantidade, const Decimal& unitario,
                                       const Decimal& aliquotaIpi, const Decimal& percentualDesconto);

// One item of a participant.
struct ItemCotacao {
    int CO_ITEM = 0;  // number within the participant
    int PR_REGISTRO = 0;
    int IT_ITEM = 0;      // the requisition item it came from
    int RQ_REGISTRO = 0;  // 0: typed by hand
    int IA_REGISTRO = 0;  // the approval row it came from
    int RQ_NUMERO = 0;
    Decimal IT_QTDE;
    Decimal IT_VLRUNIT;
    Decimal IT_ALIQ;     // IPI rate, percent
    Decimal IT_VLRDESC;  // discount, percent
    Decimal IT_TOTALITEM;
    QString IT_OBS;
    QString IT_APLICPRD = QStringLiteral("C");  // 'C' consumption, 'R' resale / raw material
    QString PR_TIPO = QStringLiteral("P");
    QString PR_DESCRICAO;
    QString PR_UNDVENDA;
    QString CHAVE;  // the product's code in the purchasing code column

    ValoresItemCotacao valores() const
    {
        return CalcularItemCotacao(IT_QTDE, IT_VLRUNIT, IT_ALIQ, IT_VLRDESC);
    }
    // As every post of an item does: IT_TOTALITEM takes the calculated total.
    void Calcular() { IT_TOTALITEM = valores().total; }
};

// One supplier of the quotation with its terms and its copy of the items.
struct ParticipanteCotacao {
    int CFCODIGO = 0;
    QString FO_REDUZIDO;
    QString FO_FANTASIA;
    QString FO_RAZAO;
    QString PC_TPFRETE = QStringLiteral("1");  // '1' by the supplier, '2' ours
    QString PC_DESTFRETE = QStringLiteral("N");
    Decimal PC_VLRFRETE;
    Decimal PC_ENCFINANC;
    int FO_REGISTRO = 0;
    QString FO_CODIGO;
    QString FO_DESCRICAO;
    int FC_REGISTRO = 0;
    QString FC_NOME;
    QDateTime PC_DTVALIDADE;
    std::vector<ItemCotacao> itens;

    // The participant row of the quotation form's grid.
    Decimal TotalGeral() const;  // sum of IT_TOTALITEM
    Decimal TotalQtde() const;
    Decimal TotalDesconto() const;
    Decimal TotalIpi() const;
};

// The quotation header with its participants.
struct CotacaoCompra {
    int CO_REGISTRO = 0;  // 0 until first stored
    int CO_NUMERO = 0;    // 0: drawn at the first save
    QString CECODEMP;
    QString EM_RAZAO;
    int US_REGISTRO = 0;
    int OE_REGISTRO = 0;
    QString OE_CODIGO;
    QString OE_DESCRICAO;
    QDateTime CO_DATA;
    QDateTime CO_DTVALIDADE;
    QString CO_OBS;
    int CO_COMPRADOR = 0;
    QString CO_CODIGO;  // the buyer's code as typed
    QString CO_DESCRICAO;
    std::vector<ParticipanteCotacao> participantes;

    bool novo() const { return CO_REGISTRO == 0; }
    ParticipanteCotacao* Participante(int cfcodigo);
};

}  // namespace kv::purchasing
