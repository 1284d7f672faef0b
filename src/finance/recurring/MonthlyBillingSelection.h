#pragma once

#include "finance/recurring/MonthlyBilling.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::recurring {

// The clients a billing run bills and, for each, the fixed revenue items and
// manual entries of the reference month, in billing order: due day, contract
// flag, fixed revenue.
class MonthlyBillingSelection {
public:
    struct Item {
        int tipo = 1;      // 1 fixed revenue item, 2 manual entry
        int registro = 0;  // FR_REGISTRO of a fixed revenue item, LA_REGISTRO of a manual entry
        int fixo = 0;      // FR_REGISTRO
        int item = 0;      // IT_REGISTRO
        int produto = 0;
        QString codigoProduto;
        QString descricao;
        Decimal valorUnitario;
        int vencimento = 0;  // due day
        bool contrato = false;
        QDate inicio;
        QDate termino;
        int vendedor1 = 0;
        int vendedor2 = 0;
        Decimal comissao1;
        Decimal comissao2;
        int quantidade = 1;  // the fleet's vehicles in fleet mode
        int operacao = 0;    // OD_REGISTRO of the fixed revenue FR_REGISTRO
        QString complemento;  // the item's or the manual entry's own complement
        // The product's rates and withheld-at-source flags.
        Decimal alqIcms, alqIss, alqIrrf, alqInss, alqPis, alqCofins;
        bool issRetido = false, inssRetido = false, irrfRetido = false;
        bool pisRetido = false, cofinsRetido = false;
    };
    struct Cliente {
        int codigo = 0;  // CFCODIGO
        QString razao;
        QString empresa;  // CECODEMP of the client's register
        QString cnpj, cpf, tipo;  // tipo "1" takes the CNPJ as the document
        int municipio = 0;        // MU_CODIGOMUNICIPIO
        int vendedor = 0;         // VE_REGISTRO
        int observacao = 0;       // OBS_REGISTRO: a standard note bills one item per group
        bool destacarIss = false, descontarIrrf = false, descontarInss = false;
        bool descontarContSocial = false;
        QList<Item> itens;
    };

    // The run's clients with their items, those without items left out.
    // With a day range the clients are captured first under the program's
    // run code; a failed capture says "Erro na seleção dos clientes,
    // operação cancelada." and gives none.
    static std::optional<QList<Cliente>> selecionar(const MonthlyBilling::Conferido& c);
};

}  // namespace kv::finance::recurring
