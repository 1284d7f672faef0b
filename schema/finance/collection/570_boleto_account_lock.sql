-- The lock a boleto run holds on an account's nosso-número sequence ('S'
-- while a workstation uses it) and whether the account's boletos and
-- remittance files go through the external collection engine ('S') instead
-- of the collection pack.
ALTER TABLE CONTAS
    ADD CT_LOCADO                      VARCHAR(1) DEFAULT 'N',
    ADD CT_COBRANCAEXTERNA             VARCHAR(1) DEFAULT 'N';
