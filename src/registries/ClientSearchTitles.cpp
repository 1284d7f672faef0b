#include "registries/ClientSearchTitles.h"

namespace kv::registries {

QList<std::pair<QString, QString>> clientSearchTitles()
{
    // The captions the client registry gives these columns. The phone
    // extensions, the payment-slip lines, the yes/no switches and the links to
    // other tables keep their field names: they have no caption of their own
    // that would tell them apart in a header.
    static const char* const titles[][2] = {
        {"CFCODIGO", "Registro"},
        {"CECODEMP", "Empresa"},
        {"CL_REDUZIDO", "Reduzido"},
        {"CL_TIPO", "Tipo de Cadastro"},
        {"CL_STATUS", "Situação"},
        {"CL_DATACAD", "Data Cadastro"},
        {"CL_CNPJ", "CNPJ"},
        {"CL_CPF", "CPF"},
        {"CL_RAZAO", "Razão Social"},
        {"RAZAOCPL", "Razão Social Completa"},
        {"CL_FANTASIA", "Fantasia"},
        {"CL_COD_ATEND", "Código de Atendimento"},
        {"CL_COMPRADOR", "Comprador"},
        {"CL_DATAANI", "Aniversário"},
        {"CL_ENDERECO", "Endereço"},
        {"CL_NUMERO", "Número"},
        {"CL_COMPLEMENTO", "Complemento"},
        {"CL_BAIRRO", "Bairro"},
        {"MU_CODIGOMUNICIPIO", "Cod. Município"},
        {"CL_CIDADE", "Cidade"},
        {"CL_EST", "UF"},
        {"CL_CEP", "CEP"},
        {"CL_PAIS", "País"},
        {"CL_PROXIMIDADE", "Referência"},
        {"CL_CXPOSTAL", "Caixa Postal"},
        {"CL_ZIPCODE", "Zip Code"},
        {"CL_TEL1", "Tel. 01"},
        {"CL_TEL2", "Tel. 02"},
        {"CL_FAX", "Fax"},
        {"CL_EMAIL_NEW", "e-Mail"},
        {"CL_URL", "Site"},
        {"CL_RG", "RG"},
        {"CL_EXPEDIDOR", "Orgão Expedidor"},
        {"CL_ORIGINALDE", "Natural de"},
        {"CL_TELRES1", "Tel. Residencial"},
        {"CL_TELRES2", "Tel. Comercial"},
        {"CL_TELRES3", "Tel. Celular"},
        {"CL_CCM", "CCM"},
        {"CL_INSC", "Inscrição Estadual"},
        {"CL_SUBSTRIB", "Subs. Tributária"},
        {"CL_SUFRAMA", "Suframa"},
        {"CL_CONTRIBUINTEICMS", "Contribuinte ICMS"},
        {"AT_CODIGO", "Atividade"},
        {"PL_CTA", "Conta Contábil"},
        {"CL_CONTACOMPLETA", "Conta Contábil Analítica"},
        {"CL_LIMITECREDITO", "Limite de crédito"},
        {"Identificador", "CNPJ/CPF"},
    };
    QList<std::pair<QString, QString>> list;
    for (const auto& t : titles)
        list.append({QString::fromLatin1(t[0]), QString::fromUtf8(t[1])});
    return list;
}

}  // namespace kv::registries
