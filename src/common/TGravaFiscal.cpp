#include "common/TGravaFiscal.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/LocalFiscalTables.h"
#include "platform/MessageService.h"

namespace kv {

void TGravaFiscal::Gravar()
{
    const QString caption = QStringLiteral("KvMarlo");
    if (TipoCadastro.trimmed().isEmpty()) {
        MessageService::warning(caption, "Favor informar o tipo de cadastro.");
        return;
    }
    LerConfiguracoes();
    QString documento = Documento;
    if (documento.size() == 14)
        documento = "0" + documento;  // the fiscal column holds 15 characters

    LocalFiscalTables& fiscal = LocalFiscalTables::instance();
    try {
        fiscal.AbrirArquivoClientesFornecedores(1, TipoCadastro);
        paradox::ParadoxTable& cf = *fiscal.clientesFornecedores();
        if (cf.locate({"cfcnpj"}, {documento}))
            cf.edit();
        else
            cf.append();
        // A party saved without a registration date leaves the date blank.
        cf.setValue("CFCad", DataCadastro.isValid() ? QVariant(DataCadastro.date()) : QVariant());
        cf.setValue("CFCNPJ", documento);
        cf.setValue("CFIns", InscricaoEstadual);
        cf.setValue("CFCno", NomeFantasia);
        cf.setValue("CFrso", RazaoSocial);
        cf.setValue("CFPais", Pais);
        cf.setValue("CFest", Estado);
        cf.setValue("CFcid", Cidade);
        if (!Grupo.trimmed().isEmpty())
            cf.setValue("CFgrp", Grupo);
        if (!Conta.trimmed().isEmpty())
            cf.setValue("CFcnt", Conta);
        cf.setValue("CFedr", Endereco);
        cf.setValue("CFNum", Numero);
        cf.setValue("CFCompl", Complemento);
        cf.setValue("CFBai", Bairro);
        cf.setValue("CFCep", Cep);
        cf.setValue("CFTel1", Telefone1);
        cf.setValue("CFTel2", Telefone2);
        cf.setValue("CFFax", Fax);
        cf.setValue("CFmail", Email);
        cf.setValue("CFcfc", TipoCadastro + CodigoReduzido);
        cf.post();
    } catch (const paradox::ParadoxError& e) {
        if (fiscal.clientesFornecedores()->active())
            fiscal.clientesFornecedores()->cancel();
        MessageService::error(caption, "Ocorreu o seguinte erro:\r" + e.message());
    }
    fiscal.AbrirArquivoClientesFornecedores(2);
}

}  // namespace kv
