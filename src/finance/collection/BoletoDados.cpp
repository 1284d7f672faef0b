/*
 * Fits a filled boleto record to its field sizes and puts digits into print masks. Both work on
 * plain text and fail on nothing: what is too long is cut without notice.
 */
#include "finance/collection/BoletoDados.h"

namespace kv::finance_collection {

void BoletoDados::cortar()
{
    struct Campo {
        QString* texto;
        int tamanho;
    };
    // The table holds pointers to this record's own members, so the cut is made in place.
    // Instrucao and LocalPagamento are not in it and keep their full length.
    for (const Campo& c : {Campo{&NomeBanco, 20},    Campo{&Banco, 10},
                           Campo{&Cedente, 50},      Campo{&AgConta, 30},
                           Campo{&NossoNumero, 20},  Campo{&NroDocumento, 20},
                           Campo{&Carteira, 10},     Campo{&Cliente, 50},
                           Campo{&Endereco, 50},     Campo{&Numero, 6},
                           Campo{&Complemento, 20},  Campo{&Bairro, 40},
                           Campo{&Cidade, 30},       Campo{&Cep, 10},
                           Campo{&Cnpj, 20},         Campo{&LinhaDigit, 100},
                           Campo{&CodigoBarra, 100}, Campo{&CedenteBanco, 10},
                           Campo{&Conta, 10},        Campo{&CedenteEndereco, 100},
                           Campo{&CedenteCnpj, 20}})
        *c.texto = c.texto->left(c.tamanho);
}

QString AplicarMascara(const QString& digitos, const QString& mascara)
{
    QString saida;
    qsizetype d = 0;
    for (const QChar m : mascara) {
        // Tested before literals too, so "12" in 99.999 gives "12" without the point, and "123"
        // gives "12.3".
        if (d >= digitos.size())
            break;
        if (m == u'9')
            saida += digitos[d++];
        else
            saida += m;
    }
    return saida;
}

}  // namespace kv::finance_collection
