#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::incoming {

// What the item editor's checks read: the typed texts and the row's values.
struct TelaItemEntrada {
    bool produto = true;          // "Produto" or "Serviço"
    bool complementar = false;    // the invoice's NF_COMPLEMENTAR 'S'
    QString ufFornecedor;
    QString codigo;               // the code edit
    QString quantidadeDigitada;   // the quantity edit's text
    Decimal quantidade;           // IT_QUANTIDADE
    QString unitarioDigitado;
    Decimal unitario;             // IT_VLRUNITARIO
    QString situacaoIpi;          // the IPI situation edit
    QString situacaoIcms;         // the ICMS situation edit
    QString divisao;              // the division edit
    int registroDivisao = 0;      // DV_REGISTRO
};

// Where a refused check sends the focus.
enum class CampoItemEntrada { Nenhum, Codigo, Quantidade, Unitario, SituacaoIpi, SituacaoIcms, Divisao };

struct ResultadoValidacaoItem {
    QString erro;
    CampoItemEntrada foco = CampoItemEntrada::Nenhum;
    // What checks 5 and 6 read of the situations.
    QString descricaoIpi;
    int registroIcms = 0;
    QString tipoIcms, descricaoIcms;
    bool ok() const { return erro.isEmpty(); }
};

// The code field's caption.
QString LegendaItem(bool produto);

// Check `numero` (2 to 7); a blank supplier state refuses every one.
ResultadoValidacaoItem ValidarCampo(int numero, const TelaItemEntrada& tela);
// Checks 2 to 7 in order, the first failure stopping (check 1 is the
// product look-up).
ResultadoValidacaoItem ValidarItem(const TelaItemEntrada& tela);

}  // namespace kv::incoming
