#pragma once

#include "dataexchange/ArquivoImportacaoNF.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::dataexchange {

enum class ChecagemCampoNF { Obrigatorio, Opcional, Nenhuma };
enum class NotacaoCampoNF { Texto, Codigo, Inteiro, Dec2, Dec3, Dec4, Numero, Data };

// One field of a record of the invoice import file: its number, the
// position the messages show, its name, its check and its notation.
struct CampoImportacaoNF {
    int campo;
    int posicao;
    const char* nome;
    ChecagemCampoNF checagem;
    NotacaoCampoNF notacao;
};

struct RegistroImportacaoNF {
    int tipo;
    int minimoDeCampos;  // with field 0
    QList<CampoImportacaoNF> campos;
};

// The record of a type, or none for a type the file does not define.
const RegistroImportacaoNF* RegistroImportacaoNFPorTipo(int tipo);
// The register name the messages give a field of a record ("Cliente").
QString CadastroImportacaoNF(int tipo, int campo);

// A check that refuses the file: the import error box's kind (1 a required
// field blank), the field's name, where it is.
struct FalhaChecagemNF {
    int tipoMensagem = 1;
    QString campo;
    int linha = 0;
    int tipo = 0;
    int posicao = 0;
    QString cadastro;
};

struct ResultadoChecagemNF {
    std::optional<FalhaChecagemNF> falha;
    QStringList detalhes;  // the blank optional fields met
};

// Checks one line: its required and optional fields in field order, ending
// at the first blank one (a blank required field fails, a blank optional
// one is noted); then every field present is read by its notation, the
// record's field count and its kind codes (20: 1-3; 30: Tipo 0/1, Transporte
// 1-4, Frete 1/2; 40: 1/2) checked. A value not of its notation, too few
// fields or a code outside its kinds throws ErroImportacaoNF naming the line,
// the record type, the position and the field; so does a record type the
// file does not define ("3E", "77"), naming the line.
ResultadoChecagemNF ChecarLinhaImportacaoNF(const LinhaImportacaoNF& linha);

}  // namespace kv::dataexchange
