-- A new loose sales exit key, taken when the exit is saved: never one that
-- a stored exit, the items or the receivable titles of an exit (kept when
-- their exit is deleted) already carry, as exits stored before the
-- generator may sit above it. Two workstations saving at once get
-- different keys.

SET TERM ^ ;

CREATE PROCEDURE SP_GENERATOR_SAIDA_AVULSA
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_SAIDA_AVULSA, 1);
    WHILE (EXISTS (SELECT 1 FROM SAIDA_AVULSA WHERE SA_REGISTRO = :REGISTRO)
        OR EXISTS (SELECT 1 FROM SAIDA_AVULSA_ITENS WHERE SA_REGISTRO = :REGISTRO)
        OR EXISTS (SELECT 1 FROM CLITITULOS WHERE SA_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_SAIDA_AVULSA, 1);
    SUSPEND;
END^

SET TERM ; ^
