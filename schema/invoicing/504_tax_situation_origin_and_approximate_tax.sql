-- The ICMS situation's code by the tax regime (its first digit is the goods'
-- origin), and the approximate tax rates per fiscal classification.
ALTER TABLE ICMSTRIB ADD RTC_CODIGO_CRT VARCHAR(4);

CREATE TABLE CLASSIFICACAO_FISCAL_TRIBUTACAO (
    CF_CODIGO    VARCHAR(15) NOT NULL,
    CT_ALIQ_NAC  NUMERIC(9,4),
    CT_ALIQ_IMP  NUMERIC(9,4),
    CONSTRAINT PK_CLASSIFICACAO_FISCAL_TRIB PRIMARY KEY (CF_CODIGO)
);
